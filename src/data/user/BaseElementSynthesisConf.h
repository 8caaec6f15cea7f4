#pragma once

#include <memory>
#include <string>

#include "data/master/RowReader.h"
#include "data/user/BaseConfRequest.h"
#include "data/user/BaseUserData2.h"
#include "data/user/UserData.h"
#include "data/user/UserMaterial.h"
#include "data/user/UserStatus.h"

// Raises a character's element level with a material character and the materials its element
// and level ask for. Before posting the material character leaves the table and the materials'
// count comes off their row (the row goes only at 0); both come back if the request is given up.
template <class V>
class BaseElementSynthesisConf : public BaseConfRequest {
public:
    using RowMap = typename BaseUserData2<V, int>::RowMap;

    // Request states of an element synthesis.
    static constexpr int kStatePosted = 1;
    static constexpr int kStateApplied = 2;
    static constexpr int kStateRejected = 3;  // the request could not be made, or its reply did not fit

    // What raising one element level of a character takes.
    struct ElementMaterial {
        int materialId = 0;
        int materialNum = 0;
    };

    // Replaces the base's row with the reply's "character" row; false when the table has no
    // base row.
    virtual bool elementSynthesisCharacterDataUpdate(int baseUId, const engine::ValueMap& reply) = 0;
    // The materials the base character's element and element level ask for ({0, 0} for none).
    virtual ElementMaterial elementSynthesisMaterial(int baseUId) const = 0;

    bool request(const std::string& directory, int baseUId, int materialUId, RowMap& rows) {
        baseUId_ = baseUId;
        std::shared_ptr<std::unique_ptr<V>> character = std::make_shared<std::unique_ptr<V>>();
        if (auto it = rows.find(materialUId); it != rows.end()) {
            *character = std::move(it->second);
            rows.erase(it);
        }
        const ElementMaterial entry = elementSynthesisMaterial(baseUId);
        UserMaterial* materials = UserMaterial::getInstance();
        // The materials' row as it was, when there was one.
        UserMaterialValueEx before;
        const bool held = materials->findValue(entry.materialId) != nullptr;
        if (held) {
            before = *materials->findValue(entry.materialId);
            materials->setNum(entry.materialId, before.getNum() - entry.materialNum);
        }
        auto replay = [&rows, materialUId, character, materials, entry, held, before] {
            if (*character) rows.try_emplace(materialUId, std::move(*character));
            // A table replaced by a reload since holds the server's counts.
            if (!held || UserMaterial::_instance != materials) return;
            if (materials->findValue(entry.materialId)) {
                materials->setNum(entry.materialId, before.getNum());
            } else {
                materials->setValue(entry.materialId, before);
            }
        };
        engine::ValueMap params{{"base_id", engine::Value(baseUId)}, {"material_id", engine::Value(materialUId)}};
        const bool sent = post(directory + "/element_synthesis_conf.php", params, replay,
                               [this](engine::ValueMap& reply) { callback(reply); });
        state_ = sent ? kStatePosted : kStateRejected;
        return sent;
    }

    void callback(engine::ValueMap& reply) {
        // Before the base's row changes: the entry follows its element level.
        const ElementMaterial entry = elementSynthesisMaterial(baseUId_);
        const engine::ValueMap* material = nullptr;
        if (reply.find("material") != reply.end()) {
            material = requireMap(reply, "material");
            if (!material || !hasKeys(*material, {"material_id"})) {
                state_ = kStateRejected;
                return;
            }
        }
        if (!requireMap(reply, "character") || !hasKeys(reply, {"game_money"}) ||
            !elementSynthesisCharacterDataUpdate(baseUId_, reply)) {
            state_ = kStateRejected;
            return;
        }
        if (material) {
            if (RowReader(*material).getInt("material_id") != entry.materialId) {
                state_ = kStateRejected;
                return;
            }
            UserMaterial::getInstance()->setValue(entry.materialId, *material);
        }
        UserData::getInstance()->setGameMoney(reply, "game_money");
        UserStatus::getInstance()->setValue(reply, "status");
        state_ = kStateApplied;
    }

private:
    int baseUId_ = 0;
};
