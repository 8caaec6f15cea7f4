/*
 * Plays the adding of a slot to a piece, from the enchant screen through a check popup and an
 * animation back to the same screen, which then shows the outcome itself. The check popup stays
 * open under the animation and closes after it. What the screen shows comes from the stored piece,
 * the master data and the campaign rule, while the result and the remaining gold come from the
 * server's reply. Tests that need a certain reply script it before confirming.
 */
#include "WorkshopTestSupport.h"
#include "data/ini/EquipmentCampainIni.h"
#include "data/master/EquipmentMaster.h"
#include "equipment/EquipListScene.h"
#include "ui/ModalLayer.h"
#include "equipment/SlotEnchantAnimationPopup.h"
#include "equipment/SlotEnchantCheckPopup.h"
#include "equipment/SlotEnchantScene.h"

namespace {

using workshoptest::WorkshopScreenTest;

class SlotEnchantTest : public WorkshopScreenTest {
protected:
    SlotEnchantScene* enchanting(int uId) { return open<SlotEnchantScene>("slot-enchant", {{"u_id", engine::Value(uId)}}); }
    CSPopup* check(SlotEnchantScene* screen) {
        tap(screen->getLayout(), "EnchantButton");
        return openPopup(screen, SlotEnchantCheckPopup::kFile);
    }
    static SlotEnchantAnimationPopup* animation() {
        auto found =
            support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<SlotEnchantAnimationPopup*>(n); });
        return found.empty() ? nullptr : dynamic_cast<SlotEnchantAnimationPopup*>(found.front());
    }
    // Builds the path of one slot icon in the check popup, so 2 gives
    // "PopupFrame.SlotFrame.SlotIcon02". The leading zero is fixed, which suits the single digits
    // used here.
    static std::string slot(int n) { return "PopupFrame.SlotFrame.SlotIcon0" + std::to_string(n); }
};

// The price is the rarity's base times hide_lv times the slots plus one: 1,000 x 3 x (1 + 1) =
// 6,000. The sale brings the screen to 3,000, while the popup keeps asking for 6,000.
TEST_F(SlotEnchantTest, ThePriceAndTheSaleThatHalvesOnlyTheScreens) {
    // hide_lv 3, one slot, 1,000 for rarity 1.
    SlotEnchantScene* screen = enchanting(3);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->getLayout(), "EquipFrame.CostFrame.NumText"), "6,000");
    EXPECT_FALSE(shown(screen->getLayout(), "InfoFrame")) << "the fixture's windows are closed";
    EXPECT_EQ(screen->getEnchantId(), 6103);

    rule<EquipmentCampainIni>(R"({"update_time": 1,
        "enchant_sale": {"start_date": "", "end_date": "", "text": "スロット付与半額"}})");
    screen = enchanting(3);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->getLayout(), "EquipFrame.CostFrame.NumText"), "3,000");
    EXPECT_EQ(text(screen->getLayout(), "InfoFrame.Text"), "スロット付与半額");
    CSPopup* popup = check(screen);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "PopupFrame.ConsumeFrame.NumText"), "6,000");
    EXPECT_EQ(text(popup, "PopupFrame.PossessionFrame.NumText"), "20,000");
    shootEquipment("enchant-check");

    // Not enough gold for the full price: nothing can be sent.
    tap(popup, "CloseButton");
    // The first popup has to be gone before check() runs again, because both are looked up by the
    // same file name.
    ASSERT_TRUE(closed(screen, SlotEnchantCheckPopup::kFile));
    // One short of the full 6,000 but well above the sale's 3,000, so a popup that compared with
    // the halved price would leave the button enabled.
    setGold(5999);
    popup = check(screen);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(enabled(popup, "EnchantButton"));
    EXPECT_TRUE(shown(popup, "EnchantButton.NoneText"));
}

TEST_F(SlotEnchantTest, ThePreviewShowsTheSlotsAfterEnchanting) {
    // The preview counts the slot about to be added: piece 7 has none and shows 1, piece 3 has one
    // and shows 2, piece 8 has three and shows 4. Four is also the number of icons the loop
    // checks.
    const struct {
        int uId;
        int shown;  // slots shown, the last of them marked
    } cases[] = {{7, 1}, {3, 2}, {8, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uId);
        SlotEnchantScene* screen = enchanting(c.uId);
        ASSERT_NE(screen, nullptr);
        CSPopup* popup = check(screen);
        ASSERT_NE(popup, nullptr);
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(shown(popup, slot(n)), n <= c.shown) << n;
            EXPECT_EQ(shown(popup, slot(n) + ".Selected"), n == c.shown) << n;
        }
    }
}

TEST_F(SlotEnchantTest, ASuccessShowsThePieceItBecame) {
    SlotEnchantScene* screen = enchanting(3);
    ASSERT_NE(screen, nullptr);
    CSPopup* popup = check(screen);
    ASSERT_NE(popup, nullptr);
    tap(popup, "EnchantButton");
    ASSERT_TRUE(stepUntil([&] { return animation() != nullptr; }));
    // By the time the animation is up, the request has been sent and its outcome is known, which
    // is why isSuccess() can be read right away.
    ASSERT_EQ(server->received(kSlotEnchantConf).size(), 1u);
    EXPECT_EQ(sent(kSlotEnchantConf)["equipment_id"].asInt(), 3);
    EXPECT_TRUE(animation()->isSuccess());
    // A touch does not cut it short.
    EXPECT_FALSE(animation()->getSkipFlg());
    settle(0.5f);
    touches.tapNode(animation()->mask());
    settle(0.3f);
    EXPECT_NE(animation(), nullptr);
    EXPECT_NE(popupOf(screen, SlotEnchantCheckPopup::kFile), nullptr);

    // With touches ignored, the animation has to run to its own end. Only then does the check
    // popup close, and the screen is read after both are gone.
    ASSERT_TRUE(stepUntil([&] { return animation() == nullptr; }));
    ASSERT_TRUE(closed(screen, SlotEnchantCheckPopup::kFile));
    CSLoaderEx* layout = screen->getLayout();
    // The owned piece keeps its u_id of 3 and turns into another equipment_id, the 6103 that
    // getEnchantId() gives for this piece before enchanting.
    EXPECT_EQ(UserEquipment::getOrCreate()->getValueFromPrimaryKey(3)->equipment_id(), 6103);
    EXPECT_EQ(text(layout, "EquipSelectFrame.SelectFrame.NameText"), "銀の小太刀改");
    EXPECT_TRUE(shown(layout, "EquipFrame.SlotFrame.SlotIcon02"));
    EXPECT_FALSE(shown(layout, "EquipFrame.SlotFrame.SlotIcon03"));
    // hide_lv 4, two slots, 1,000.
    EXPECT_EQ(text(layout, "EquipFrame.CostFrame.NumText"), "12,000");
    EXPECT_FALSE(enabled(layout, "EnchantButton")) << "the new piece cannot be enchanted";
    // An id of 0 means there is nothing further to enchant into, which goes with the disabled
    // button even though a price of 12,000 is still shown.
    EXPECT_EQ(screen->getEnchantId(), 0);
    EXPECT_EQ(gold(), 14000);
    tap(layout, "EnchantButton");
    settle();
    EXPECT_EQ(popupOf(screen, SlotEnchantCheckPopup::kFile), nullptr);
}

TEST_F(SlotEnchantTest, AFailedEnchantLeavesThePiece) {
    SlotEnchantScene* screen = enchanting(7);
    ASSERT_NE(screen, nullptr);
    // The reply carries no piece, only the flag and the gold, so the name stays as it was and the
    // button remains enabled for another try.
    ASSERT_TRUE(server->script(kSlotEnchantConf, R"([{"result": {"flg": false, "game_money": 19000}}])"));
    tap(check(screen), "EnchantButton");
    ASSERT_TRUE(stepUntil([&] { return animation() != nullptr; }));
    EXPECT_FALSE(animation()->isSuccess());
    ASSERT_TRUE(stepUntil([&] { return animation() == nullptr; }));
    ASSERT_TRUE(closed(screen, SlotEnchantCheckPopup::kFile));
    EXPECT_EQ(text(screen->getLayout(), "EquipSelectFrame.SelectFrame.NameText"), "樫の杖");
    EXPECT_TRUE(enabled(screen->getLayout(), "EnchantButton"));
    EXPECT_EQ(gold(), 19000);
}

TEST_F(SlotEnchantTest, ClosingWithoutEnchantingRefreshesTheScreen) {
    SlotEnchantScene* screen = enchanting(7);
    ASSERT_NE(screen, nullptr);
    CSPopup* popup = check(screen);
    ASSERT_NE(popup, nullptr);
    // The piece changed while the question was open (a reply of another screen, say).
    engine::ValueMap row = qfn::JSON::decodeObjectFromString(R"({"u_id": 7, "equipment_id": 6104, "lv": 6,
        "total_attack": 55})");
    // Writes straight into the stored pieces behind the open popup. The new level 6 and attack 55
    // can reach the labels only if closing makes the screen read the piece again, since no request
    // is sent.
    UserEquipment::getOrCreate()->setValue(7, row);
    tap(popup, "CloseButton");
    ASSERT_TRUE(closed(screen, SlotEnchantCheckPopup::kFile));
    EXPECT_EQ(text(screen->getLayout(), "EquipFrame.RefiningFrame.NumText"), "6");
    EXPECT_EQ(text(screen->getLayout(), "EquipFrame.AtkFrame.NumText"), "55");
    EXPECT_TRUE(server->received(kSlotEnchantConf).empty());
}

TEST_F(SlotEnchantTest, ThePickerOffersOnlyPiecesThatCanBeEnchanted) {
    SlotEnchantScene* screen = open<SlotEnchantScene>("slot-enchant");
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(enabled(screen->getLayout(), "EnchantButton"));
    tap(screen->getLayout(), "EquipSelectFrame.SelectFrame.SelectButton");
    EquipListScene* picker = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (picker = running<EquipListScene>()) && picker->getList(); }));
    settle();
    EXPECT_EQ(picker->getMode(), EquipListScene::kShowModeSlotEnchant);
    for (const auto& row : picker->getList()->getRows()) {
        // Whether a piece can be enchanted depends on its kind, so the lookup goes from the row's
        // equipment_id to the master entry, where 0 stands for no successor.
        EXPECT_NE(EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(row.equipment_id())->slot_enchant_id(), 0);
    }
    tapPiece(picker->getList(), 8);
    ASSERT_TRUE(stepUntil([&] { return running<SlotEnchantScene>() == screen && SwitchScene::_sceneInstance == nullptr; }));
    EXPECT_EQ(text(screen->getLayout(), "EquipSelectFrame.SelectFrame.NameText"), "巨人の槌");
    // The button is enabled although 64,000 is far above the 20,000 gold at the start: the screen
    // asks only whether the piece can be enchanted, and the check popup compares the money.
    EXPECT_TRUE(enabled(screen->getLayout(), "EnchantButton"));
    // Rarity 3's 8,000 by hide_lv 2 and three slots plus one.
    EXPECT_EQ(text(screen->getLayout(), "EquipFrame.CostFrame.NumText"), "64,000");
}

}  // namespace
