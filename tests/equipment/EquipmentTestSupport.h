#pragma once

#include <string>
#include <vector>

#include "../character/CharacterTestSupport.h"
#include "character/CharacterDetailScene.h"
#include "data/user/UserEquipment.h"
#include "equipment/CardList.h"
#include "equipment/EquipList.h"
#include "equipment/EquipmentScreens.h"
#include "ui/EquipIcon.h"

namespace equiptest {

// The equipment box as the player of the fixture account `equipment` meets it, against the local
// server, on the character box's harness: the equipment and card screens opened through
// SceneFactory, the character detail with its real picker, and the screens above them (home, the
// warehouse, the equipment sell list) recorded by doubles.
class EquipmentScreenTest : public charatest::CharacterScreenTest {
protected:
    static constexpr const char* kLockConf = "/item_data/equipment/lock_conf.php";
    static constexpr const char* kNewConf = "/item_data/equipment/new_conf.php";
    static constexpr const char* kEquipConf = "/item_data/equipment/equipment_conf.php";
    static constexpr const char* kCardConf = "/item_data/card/card_conf.php";
    static constexpr const char* kCardSell = "/item_data/card/sell_conf.php";

    void SetUp() override {
        setUpEquipmentScreens();
        if (HasFatalFailure()) return;
        play("equipment");
    }
    // All of SetUp but the account, for the harnesses built on this one.
    void setUpEquipmentScreens() {
        setUpScreens();
        if (HasFatalFailure()) return;
        SceneFactory::clear();
        installCharacterScreens();
        installEquipmentScreens();
        makers.install({"home", "warehouse", "equip-sell", "recollection", "recollection-chara"});
    }
    void TearDown() override {
        CharacterDetailScene::setEquipmentPicker(nullptr);
        CharacterScreenTest::TearDown();
    }

    using CharacterScreenTest::uIdsOf;
    static std::vector<int> uIdsOf(const std::vector<UserEquipmentValueEx>& rows) {
        std::vector<int> ids;
        for (const auto& row : rows) ids.push_back(row.u_id());
        return ids;
    }
    // The card list's row of a shown index, drawn.
    CSLoaderEx* cardRow(CardList* list, size_t index) {
        if (!list || index >= list->getShownRows().size()) return nullptr;
        const float low = list->minContainerOffset().y;
        if (low < 0) list->setContentOffset({0, std::clamp(-list->offsetFromIndex(index).y, low, 0.0f)});
        frames.step();
        engine::ui::TableCell* cell = list->cellAtIndex(index);
        return cell ? CSTableView::layoutOf(cell) : nullptr;
    }
    void tapCardRow(CardList* list, size_t index) {
        CSLoaderEx* row = cardRow(list, index);
        ASSERT_NE(row, nullptr) << "no row " << index;
        touches.tapNode(row->searchChild("CardFrame"));
        frames.step();
        frames.step();
    }
    std::string shootEquipment(const std::string& name) {
        support::waitForWorkers([] { return engine::TextureCache::shared().pendingBackgroundLoads() == 0; });
        return shots.shoot(frames, "equipment", name);
    }
};

}  // namespace equiptest
