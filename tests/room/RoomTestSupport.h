#pragma once

#include <string>
#include <utility>
#include <vector>

#include "../character/CharacterTestSupport.h"
#include "engine/Label.h"
#include "support/ScreenSteps.h"
#include "equipment/EquipmentScreens.h"
#include "room/MaterialList.h"
#include "room/RoomScreens.h"
#include "room/UseItemList.h"
#include "ui/MaterialIcon.h"
#include "ui/UseItemIcon.h"

namespace roomtest {

// The warehouse as the player of the fixture account `warehouse` meets it, against the local
// server, on the character box's harness: the room, equipment and card screens opened through
// SceneFactory, and the screens above them (the land map, the avatar box, the equipment sale,
// home) recorded by doubles. The avatar box's double is a screen of its own, so that it can pop
// back to the warehouse as the real one does.
class RoomScreenTest : public charatest::CharacterScreenTest {
protected:
    static constexpr const char* kMaterialSell = "/item_data/material/sell_conf.php";

    void SetUp() override {
        setUpRoomScreens();
        if (HasFatalFailure()) return;
        play("warehouse");
    }
    // All of SetUp but the account, for the harnesses built on this one.
    void setUpRoomScreens() {
        setUpScreens();
        if (HasFatalFailure()) return;
        SceneFactory::clear();
        installCharacterScreens();
        installEquipmentScreens();
        installRoomScreens();
        makers.install({"home", "land", "equip-sell", "recollection", "recollection-chara"});
        SceneFactory::setMaker("avatar-list", [this](const SceneArgs& args) -> engine::Scene* {
            makers.calls.push_back({"avatar-list", args});
            return SceneBase::inPlainScene(charatest::BelowScreen::create());
        });
    }

    // (material id, count) of every shown entry, in order.
    static std::vector<std::pair<int, int>> entriesOf(MaterialList* list) {
        std::vector<std::pair<int, int>> out;
        for (const auto& entry : list->getShownEntries()) out.emplace_back(entry.getMaterialId(), entry.getNum());
        return out;
    }
    // The counts shown of one material, in order.
    static std::vector<int> countsOf(MaterialList* list, int materialId) {
        std::vector<int> out;
        for (const auto& entry : list->getShownEntries()) {
            if (entry.getMaterialId() == materialId) out.push_back(entry.getNum());
        }
        return out;
    }
    static std::vector<std::pair<int, int>> entriesOf(UseItemList* list) {
        std::vector<std::pair<int, int>> out;
        for (const auto& entry : list->getEntries()) out.emplace_back(entry.getItemId(), entry.getNum());
        return out;
    }
    // The shown index of a material's first stack; -1 when it is not shown.
    static int indexOf(MaterialList* list, int materialId) {
        const auto& shown = list->getShownEntries();
        for (size_t i = 0; i < shown.size(); ++i) {
            if (shown[i].getMaterialId() == materialId) return static_cast<int>(i);
        }
        return -1;
    }
    // The count label an icon shows.
    static std::string countOn(engine::Node* icon) {
        if (!icon) return "<none>";
        const auto labels = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<engine::Label*>(n); }, icon);
        return labels.empty() ? "" : static_cast<engine::Label*>(labels.front())->text();
    }
    std::string shootRoom(const std::string& name) {
        support::waitForWorkers([] { return engine::TextureCache::shared().pendingBackgroundLoads() == 0; });
        return shots.shoot(frames, "room", name);
    }
};

}  // namespace roomtest
