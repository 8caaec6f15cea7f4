/*
 * Covers selling equipment: choosing pieces in the list, the totals on the screen, the
 * confirmation popup, the request and what comes after it. The screen keeps a selection that must
 * match the one in its grid, and the coin and ring totals follow it. Nothing is sent until the
 * popup's own sell button is tapped. A finished sale empties the selection and removes the pieces,
 * while one that was given up has to leave the table, the list and the gold as they were.
 */
#include "WorkshopTestSupport.h"
#include "equipment/EquipListScene.h"
#include "equipment/EquipSellCheckPopup.h"
#include "equipment/EquipSellListScene.h"

namespace {

using workshoptest::WorkshopScreenTest;

class EquipSellTest : public WorkshopScreenTest {
protected:
    // The argument tells where the list was opened from; with 0 the way back is the equipment box,
    // as the test of a finished sale checks.
    EquipSellListScene* sellList(int warehouse = 0) {
        return open<EquipSellListScene>("equip-sell", {{"warehouse", engine::Value(warehouse)}});
    }
    // Opens the popup through the button, so at least one piece must be chosen first; with none
    // the tap does nothing and no popup comes.
    CSPopup* openSellPopup(EquipSellListScene* screen) {
        tap(screen->getLayout(), "SellButton");
        return openPopup(screen, EquipSellCheckPopup::kFile);
    }
    // Looks through the grid's rows and not its icons, so a piece that is scrolled out of sight
    // still counts as listed.
    static bool listed(EquipSellListScene* screen, int uId) {
        for (const auto& row : screen->getList()->getRows()) {
            if (row.u_id() == uId) return true;
        }
        return false;
    }
};

TEST_F(EquipSellTest, WornAndLockedPiecesAreLeftOutButCounted) {
    EquipSellListScene* screen = sellList();
    ASSERT_NE(screen, nullptr);
    // Worn by Alto, Lilith and Gareth (2, 4, 9) and locked (5).
    for (int uId : {2, 4, 5, 9}) EXPECT_FALSE(listed(screen, uId)) << uId;
    // The four pieces left out are the whole difference between the grid and the table, so no
    // other piece may be missing.
    EXPECT_EQ(screen->getList()->getRows().size(), UserEquipment::getOrCreate()->getValue().size() - 4);
    // The number is that of all owned pieces, since worn and locked ones take up room as well.
    EXPECT_EQ(text(screen->getLayout(), "InfoFrame.NowNumText"),
              std::to_string(UserEquipment::getOrCreate()->getValue().size()));
    EXPECT_EQ(text(screen->getLayout(), "InfoFrame.MaxNumText"), "500");
    EXPECT_EQ(numberIn(screen->getLayout(), "CoinFrame.NumNode"), "0");

    // With nothing chosen the sell button does nothing.
    tap(screen->getLayout(), "SellButton");
    settle();
    // The popup is looked up directly, because waiting for one that must not appear would only run
    // into the timeout.
    EXPECT_EQ(popupOf(screen, EquipSellCheckPopup::kFile), nullptr);
}

// Rarity 3 adds a ring and a warning to the sale, and the same popup is then checked for a piece
// that has neither.
TEST_F(EquipSellTest, ARarePieceBringsARingAndTheWarning) {
    EquipSellListScene* screen = sellList();
    ASSERT_NE(screen, nullptr);
    // Rarity 3, sell_money 10, hide_lv 2, refined to 3: (10 + 3 + 2) squared.
    tapPiece(screen->getList(), 1);
    // The sum is 10 + 3 + 2 = 15 and its square 225.
    EXPECT_EQ(numberIn(screen->getLayout(), "CoinFrame.NumNode"), "225");
    EXPECT_EQ(numberIn(screen->getLayout(), "RingFrame.NumNode"), "1");
    CSPopup* popup = openSellPopup(screen);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "PopupFrame.CoinFrame.NumText"), "225");
    EXPECT_EQ(text(popup, "PopupFrame.RingFrame.NumText"), "1");
    EXPECT_TRUE(shown(popup, "PopupFrame.RarityText"));
    EXPECT_TRUE(shown(popup, "PopupFrame.icon01"));
    EXPECT_FALSE(shown(popup, "PopupFrame.icon02"));

    // Closing keeps the choice and its totals.
    tap(popup, "CloseButton");
    ASSERT_TRUE(closed(screen, EquipSellCheckPopup::kFile));
    EXPECT_EQ(screen->getSelection(), std::vector<int>{1});
    EXPECT_EQ(numberIn(screen->getLayout(), "CoinFrame.NumNode"), "225");
    // Opening and closing the popup is no sale, so no request may be on record yet.
    EXPECT_TRUE(server->received(kSellConf).empty());

    // A piece of rarity 1 brings no ring and no warning.
    tapPiece(screen->getList(), 1);
    tapPiece(screen->getList(), 3);
    popup = openSellPopup(screen);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "PopupFrame.RingFrame.NumText"), "0");
    EXPECT_FALSE(shown(popup, "PopupFrame.RarityText"));
}

TEST_F(EquipSellTest, TenAtMostAndAChosenOneFreesItsPlace) {
    EquipSellListScene* screen = sellList();
    ASSERT_NE(screen, nullptr);
    // Ids 1 to 14 without the four that cannot be sold (2, 4, 5 and 9) make exactly ten, and 15 is
    // the next one free to try.
    const std::vector<int> ten = {1, 3, 6, 7, 8, 10, 11, 12, 13, 14};
    for (int uId : ten) tapPiece(screen->getList(), uId);
    EXPECT_EQ(screen->getSelection(), ten);
    // The screen and the grid each hold a selection, and both must have the same pieces in the
    // same order.
    EXPECT_EQ(screen->getList()->getSelection(), ten);
    tapPiece(screen->getList(), 15);
    EXPECT_EQ(screen->getSelection(), ten) << "an eleventh changes nothing";
    tapPiece(screen->getList(), 3);
    EXPECT_EQ(screen->getSelection().size(), 9u);
    tapPiece(screen->getList(), 15);
    // The newcomer goes to the end and not into the place that 3 left, as the selection keeps the
    // order of the taps.
    EXPECT_EQ(screen->getSelection().back(), 15);
    EXPECT_EQ(screen->getList()->getSelection(), screen->getSelection());
}

TEST_F(EquipSellTest, ASalePaysAndRedrawsAtOnce) {
    EquipSellListScene* screen = sellList();
    ASSERT_NE(screen, nullptr);
    // Taken before the sale, so the payout is checked as a difference and does not depend on the
    // fixture's starting gold.
    const int before = gold();
    tapPiece(screen->getList(), 1);
    tapPiece(screen->getList(), 3);
    EXPECT_EQ(numberIn(screen->getLayout(), "CoinFrame.NumNode"), "514");
    shootEquipment("sell");
    CSPopup* popup = openSellPopup(screen);
    ASSERT_NE(popup, nullptr);
    // 225 and (5 + 9 + 3) squared.
    EXPECT_EQ(text(popup, "PopupFrame.CoinFrame.NumText"), "514");
    tap(popup, "SellButton");
    ASSERT_TRUE(closed(screen, EquipSellCheckPopup::kFile));
    ASSERT_EQ(server->received(kSellConf).size(), 1u);
    // The u_ids travel as one string, joined by commas in the order they were tapped.
    EXPECT_EQ(sent(kSellConf)["list"].asString(), "1,3");
    EXPECT_EQ(gold(), before + 514) << "the server's payout";
    EXPECT_FALSE(listed(screen, 1));
    EXPECT_FALSE(listed(screen, 3));
    // The sold pieces must leave the selection as well as the list, or the next sale would name
    // pieces that are gone.
    EXPECT_TRUE(screen->getSelection().empty());
    EXPECT_EQ(numberIn(screen->getLayout(), "CoinFrame.NumNode"), "0");
    EXPECT_EQ(numberIn(screen->getLayout(), "RingFrame.NumNode"), "0");
    EXPECT_EQ(text(screen->getLayout(), "InfoFrame.NowNumText"),
              std::to_string(UserEquipment::getOrCreate()->getValue().size()));

    // The box it came from, in place of it.
    touches.back();
    frames.step();
    ASSERT_TRUE(stepUntil([&] { return running<EquipListScene>() != nullptr; }));
    // The box opens in its home mode, whatever this list was used for.
    EXPECT_EQ(running<EquipListScene>()->getMode(), EquipListScene::kShowModeHome);
}

// The way back after a failed sale: the pieces must be in the table, in the rows and drawn as
// icons again.
TEST_F(EquipSellTest, ASaleGivenUpBringsThePiecesBack) {
    EquipSellListScene* screen = sellList();
    ASSERT_NE(screen, nullptr);
    // The error's way out leaves for the start; the screen is read as it was left.
    engine::Handle<EquipSellListScene> keep(screen);
    const size_t owned = UserEquipment::getOrCreate()->getValue().size();
    const int before = gold();
    tapPiece(screen->getList(), 6);
    // Neither piece is worn or locked, so both are in the list before the sale and can be looked
    // for after it.
    tapPiece(screen->getList(), 7);
    CSPopup* popup = openSellPopup(screen);
    ASSERT_NE(popup, nullptr);
    tapAndGiveUp(popup, "SellButton", kSellConf);
    ASSERT_TRUE(closed(screen, EquipSellCheckPopup::kFile));
    settle();
    // The count is compared with the one taken before the sale, so a piece lost or added twice
    // would show.
    EXPECT_EQ(UserEquipment::getOrCreate()->getValue().size(), owned);
    EXPECT_TRUE(listed(screen, 6));
    EXPECT_TRUE(listed(screen, 7));
    EXPECT_NE(iconOf(screen->getList(), 6), nullptr) << "the reloaded grid draws them";
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(text(screen->getLayout(), "InfoFrame.NowNumText"), std::to_string(owned));
}

// Opened from the warehouse, the list is pushed over the scene below, so its return button pops it
// instead of opening the box.
TEST_F(EquipSellTest, FromTheWarehouseItPopsBack) {
    EquipSellListScene* screen = pushOverBelow<EquipSellListScene>(EquipSellListScene::createScene(1));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isFromWarehouse());
    tap(screen->getLayout(), "ReturnButton");
    EXPECT_TRUE(backBelow());
}

}  // namespace
