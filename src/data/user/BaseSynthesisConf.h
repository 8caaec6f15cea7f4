#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/master/RowReader.h"
#include "data/user/BaseConfRequest.h"
#include "data/user/BaseUserData2.h"
#include "data/user/UserData.h"
#include "data/user/UserStatus.h"

// Fuses material characters into a base character. The material rows leave the table before
// posting and come back if the request is given up; a reply that arrives keeps them gone,
// whatever it says, since the server has taken them.
template <class V>
class BaseSynthesisConf : public BaseConfRequest {
public:
    using RowMap = typename BaseUserData2<V, int>::RowMap;

    // Request states of a synthesis.
    static constexpr int kStatePosted = 1;
    static constexpr int kStateApplied = 2;
    static constexpr int kStateRejected = 3;  // the request could not be made, or its reply did not fit

    // The last "fever_flg" a reply carried; 0 until one does.
    virtual int getFeverFlg() const { return feverFlg_; }
    // Replaces the base's row with the reply's "data" row; false when the table has no base row.
    virtual bool synthesisCharacterDataUpdate(int baseUId, const engine::ValueMap& row) = 0;

    bool request(const std::string& directory, int baseUId, const std::vector<int>& materialUIds, RowMap& rows) {
        baseUId_ = baseUId;
        auto taken = std::make_shared<std::vector<std::pair<int, std::unique_ptr<V>>>>();
        for (int uId : materialUIds) {
            auto it = rows.find(uId);
            if (it == rows.end()) continue;
            taken->emplace_back(uId, std::move(it->second));
            rows.erase(it);
        }
        auto replay = [&rows, taken] {
            for (auto& [uId, row] : *taken) rows.try_emplace(uId, std::move(row));
        };
        engine::ValueMap params{{"base_id", engine::Value(std::to_string(baseUId))},
                                {"list", engine::Value(joinList(materialUIds))}};
        const bool sent = post(directory + "/synthesis_conf.php", params, replay,
                               [this](engine::ValueMap& reply) { callback(reply); });
        state_ = sent ? kStatePosted : kStateRejected;
        return sent;
    }

    void callback(engine::ValueMap& reply) {
        const engine::ValueMap* data = requireMap(reply, "data");
        if (!data || !hasKeys(reply, {"game_money", "ring_num"})) {
            state_ = kStateRejected;
            return;
        }
        if (RowReader(*data).getInt("u_id") != baseUId_ || !synthesisCharacterDataUpdate(baseUId_, *data)) {
            state_ = kStateRejected;
            return;
        }
        if (auto fever = reply.find("fever_flg"); fever != reply.end()) feverFlg_ = fever->second.asInt();
        UserData::getInstance()->setGameMoney(reply, "game_money");
        UserData::getInstance()->setRing(reply, "ring_num");
        UserStatus::getInstance()->setValue(reply, "status");
        state_ = kStateApplied;
    }

private:
    int baseUId_ = 0;
    int feverFlg_ = 0;
};
