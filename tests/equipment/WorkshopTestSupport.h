#pragma once

#include <string>

#include "EquipmentTestSupport.h"
#include "data/user/UserData.h"
#include "lib/JSON.h"
#include "ui/NumberSprite.h"

namespace workshoptest {

// Equipping, the equipment sale, refining and slot enchanting as the player of the fixture
// account `workshop` meets them, against the local server: the real screens and pickers, the
// home screen and the warehouse recorded by doubles.
class WorkshopScreenTest : public equiptest::EquipmentScreenTest {
protected:
    static constexpr const char* kSellConf = "/item_data/equipment/sell_conf.php";
    static constexpr const char* kRefiningConf = "/item_data/equipment/refining_conf.php";
    static constexpr const char* kSlotEnchantConf = "/item_data/equipment/slot_enchant_conf.php";

    void SetUp() override {
        setUpEquipmentScreens();
        if (HasFatalFailure()) return;
        // The sale is this suite's own screen, not a double.
        installEquipmentScreens();
        play("workshop");
    }

    static int gold() { return UserData::getInstance()->getValue()->getGameMoney(); }
    static void setGold(int money) {
        engine::ValueMap reply{{"game_money", engine::Value(money)}};
        UserData::getInstance()->setGameMoney(reply, "game_money");
    }
    // A rule table loaded from a JSON text, as the start road loads it.
    template <class Ini>
    static void rule(const std::string& json) {
        Ini::getOrCreate()->delValue();
        Ini::getOrCreate()->setValue(qfn::JSON::decodeObjectFromString(json));
    }
    // The digits of the number sprite in a place ("" when there is none).
    static std::string numberIn(CSLoaderEx* layout, const std::string& path) {
        engine::Node* place = layout ? layout->searchChild(path) : nullptr;
        auto* number = place ? dynamic_cast<NumberSprite*>(place->childByName("Number")) : nullptr;
        return number ? number->glyphText() : "";
    }
    // Taps a piece of the grid once its row is wholly in view (a row cut off at an edge misses).
    void tapPiece(EquipList* list, int uId) {
        ASSERT_NE(iconOf(list, uId), nullptr) << "no icon " << uId;
        const std::vector<UserEquipmentValueEx>& rows = list->getRows();
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].u_id() != uId) continue;
            const float low = list->minContainerOffset().y;
            const float top = -list->offsetFromIndex(i / EquipList::kEquipIconNum).y;
            const float fit = top + list->viewSize().height - EquipList::kCellSize.height;
            list->setContentOffset({0, std::clamp(fit, low, 0.0f)});
            frames.step();
            break;
        }
        EquipIcon* icon = list->iconOf(uId);
        ASSERT_NE(icon, nullptr) << "no icon " << uId;
        touches.tapNode(icon);
        frames.step();
        frames.step();
    }
    // Waits until the popup of that layout file is open on the screen (its buttons usable).
    CSPopup* openPopup(engine::Node* screen, const std::string& file) {
        CSPopup* popup = nullptr;
        EXPECT_TRUE(stepUntil([&] { return (popup = popupOf(screen, file)) != nullptr; })) << file;
        settle();
        return popup;
    }
    // Waits until no popup of that layout file is open on the screen.
    bool closed(engine::Node* screen, const std::string& file) {
        return stepUntil([&] { return popupOf(screen, file) == nullptr; });
    }
};

}  // namespace workshoptest
