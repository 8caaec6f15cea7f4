/*
 * Sells materials through the sale screen's popup and follows a sale from the count buttons to the
 * posted request, the user data, the rebuilt grid and the header's money. The screen is pushed
 * over a plain one, and popupFor and sell wrap the usual steps: tap a stack, set the count, sell,
 * wait for the reply. Counts and money start from the account's own figures, such as 3000 gold and
 * 2500 of material 5903, so a change to that account changes the expected numbers.
 */
#include "RoomTestSupport.h"
#include "data/user/UserData.h"
#include "data/user/UserMaterial.h"
#include "room/MaterialListScene.h"
#include "room/MaterialSellCheckPopup.h"
#include "room/MaterialSellListScene.h"
#include "room/MaterialSortPopup.h"
#include "support/LayoutReading.h"
#include "support/SceneQuery.h"
#include "frame/Header.h"

namespace {

using roomtest::RoomScreenTest;

class MaterialSellTest : public RoomScreenTest {
protected:
    MaterialSellListScene* sellList() {
        return pushOverBelow<MaterialSellListScene>(SceneBase::makeScene<MaterialSellListScene>());
    }
    // Taps the first stack of a material and returns its open popup, or null when the material is
    // not in the grid or the popup did not open; callers assert on it before use.
    MaterialSellCheckPopup* popupFor(MaterialSellListScene* screen, int materialId) {
        const int index = indexOf(screen->getList(), materialId);
        if (index < 0) return nullptr;
        tapIcon(screen->getList(), index);
        settle();
        MaterialSellCheckPopup* popup = screen->getSellPopup();
        return popup && popup->isOpen() ? popup : nullptr;
    }
    // Waits for both the popup to close and the requests to finish, since the tests read holdings
    // and gold right afterwards. It returns void because ASSERT_TRUE leaves the function without a
    // value.
    void sell(MaterialSellCheckPopup* popup) {
        tap(popup, "SellButton");
        ASSERT_TRUE(stepUntil([&] { return !popup->isOpen() && waitForIdle(); }));
        settle();
    }
    // Meant for a material still held; the sold-out case below asks findValue instead, which gives
    // null.
    static int owned(int materialId) { return UserMaterial::getInstance()->getValueFromPrimaryKey(materialId)->getNum(); }
    static int gold() { return UserData::getInstance()->getValue()->getGameMoney(); }
};

TEST_F(MaterialSellTest, TheCountRunsFromOneToWhatIsOwnedAndAtMost999) {
    MaterialSellListScene* screen = sellList();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(shown(screen->getLayout(), "sell_button"));
    MaterialSellCheckPopup* popup = popupFor(screen, 5902);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "PopupFrame.NameText"), "星鉄鉱");
    EXPECT_EQ(text(popup, "PopupFrame.SellFrame.NumText"), "1");
    // The count opens at 1, so four taps reach the five owned.
    for (int i = 0; i < 4; ++i) {
        tap(popup, "PopupFrame.PlusButton");
        settle();
    }
    EXPECT_EQ(popup->getCount(), 5);
    tap(popup, "PopupFrame.PlusButton");
    settle();
    EXPECT_EQ(popup->getCount(), 5) << "no more than the five owned";
    EXPECT_EQ(text(popup, "PopupFrame.CoinFrame.NumText"), "600") << "120 gold each";
    // Two rings each, times five.
    EXPECT_EQ(text(popup, "PopupFrame.RingFrame.NumText"), "10");
    // Holding the button runs the count down to its floor of 1, and the tap after it shows that 0
    // cannot be chosen.
    holdButton(popup, "PopupFrame.MinusButton");
    EXPECT_EQ(popup->getCount(), 1);
    tap(popup, "PopupFrame.MinusButton");
    settle();
    EXPECT_EQ(popup->getCount(), 1);
    tap(popup, "CloseButton");
    settle();

    popup = popupFor(screen, 5903);
    ASSERT_NE(popup, nullptr);
    // The limit is the smaller of the holding and 999: 5 for material 5902 above, 999 for the 2500
    // held here.
    EXPECT_EQ(popup->getMaximum(), 999);
    // The whole holding is shown, not the 999 of the stack that was tapped.
    EXPECT_EQ(text(popup, "PopupFrame.PossessionFrame.NumText"), "2,500");
    holdButton(popup, "PopupFrame.PlusButton");
    EXPECT_EQ(popup->getCount(), 999);
    EXPECT_EQ(text(popup, "PopupFrame.SellFrame.NumText"), "999");
    EXPECT_EQ(text(popup, "PopupFrame.CoinFrame.NumText"), "4,995") << "sell_money 5 times 999";
    EXPECT_EQ(text(popup, "PopupFrame.RingFrame.NumText"), "999") << "sell_ring 1 times 999";
    shootRoom("material-sell");
}

TEST_F(MaterialSellTest, ASalePostsItsListsAndTheGridShowsWhatIsLeft) {
    MaterialSellListScene* screen = sellList();
    ASSERT_NE(screen, nullptr);
    MaterialSellCheckPopup* popup = popupFor(screen, 5903);
    ASSERT_NE(popup, nullptr);
    holdButton(popup, "PopupFrame.PlusButton");
    sell(popup);
    EXPECT_EQ(sent(kMaterialSell)["list"].asString(), "5903");
    EXPECT_EQ(sent(kMaterialSell)["num_list"].asString(), "999");
    // 2500 less 999 leaves 1501, which the grid cuts into 999 and 502.
    EXPECT_EQ(owned(5903), 1501);
    EXPECT_EQ(countsOf(screen->getList(), 5903), (std::vector<int>{999, 502})) << "its stacks rebuilt";
    EXPECT_EQ(gold(), 3000 + 4995) << "the server paid";

    popup = popupFor(screen, 5902);
    ASSERT_NE(popup, nullptr);
    holdButton(popup, "PopupFrame.PlusButton");
    sell(popup);
    // Selling the last piece removes the record itself instead of leaving one with a count of 0.
    EXPECT_EQ(UserMaterial::getInstance()->findValue(5902), nullptr);
    EXPECT_EQ(indexOf(screen->getList(), 5902), -1) << "sold out, gone from the grid";
    // Index 1 is the second sale request of this test; the first one was for 5903.
    EXPECT_EQ(sent(kMaterialSell, 1)["num_list"].asString(), "5");
}

TEST_F(MaterialSellTest, TheChosenSortSurvivesASale) {
    MaterialSellListScene* screen = sellList();
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "sort_button");
    settle();
    tap(screen->getSortPopup(), "background.ore_button");
    tap(screen->getSortPopup(), "add_button");
    settle();
    EXPECT_EQ(text(screen->getLayout(), "sort_item_frame.text"), "鉱石");
    MaterialSellCheckPopup* popup = popupFor(screen, 5902);
    ASSERT_NE(popup, nullptr);
    // One tap raises the count from 1 to 2, so 5 less 2 leaves the 3 expected below.
    tap(popup, "PopupFrame.PlusButton");
    settle();
    sell(popup);
    // The grid is rebuilt after a sale, and the rebuild has to keep the ore filter (key 2) rather
    // than fall back to the whole list.
    EXPECT_EQ(screen->getSortKey(), 2);
    EXPECT_EQ(entriesOf(screen->getList()), (std::vector<std::pair<int, int>>{{5902, 3}, {5906, 999}, {5906, 201}}));
    EXPECT_EQ(readSave(MaterialSortPopup::kSortSaveFile), "ore_button") << "the warehouse list's save too";
}

TEST_F(MaterialSellTest, ASaleGivenUpPutsTheCountAndStacksBack) {
    MaterialSellListScene* screen = sellList();
    ASSERT_NE(screen, nullptr);
    // Holds on to the screen for the rest of the test, which goes on reading its grid after the
    // request was given up.
    engine::Handle<MaterialSellListScene> keep(screen);
    MaterialSellCheckPopup* popup = popupFor(screen, 5901);
    ASSERT_NE(popup, nullptr);
    holdButton(popup, "PopupFrame.PlusButton");
    tapAndGiveUp(popup, "SellButton", kMaterialSell);
    ASSERT_TRUE(stepUntil([&] { return !popup->isOpen() && waitForIdle(); }));
    settle();
    EXPECT_EQ(sent(kMaterialSell)["num_list"].asString(), "999");
    // A sale of 999 would have left 1001, so 2000 shows that the count taken off for the request
    // was restored.
    EXPECT_EQ(owned(5901), 2000) << "the undo record put them back";
    EXPECT_EQ(countsOf(screen->getList(), 5901), (std::vector<int>{999, 999, 2})) << "the grid drawn again";
    EXPECT_EQ(gold(), 3000);
}

TEST_F(MaterialSellTest, TheServerSellsNoMoreThanTheAccountHolds) {
    MaterialSellListScene* screen = sellList();
    ASSERT_NE(screen, nullptr);
    // Goes past the popup, whose count stops at the five owned, to ask for six. The request itself
    // is accepted for sending; the refusal comes with the reply as an error.
    ASSERT_TRUE(UserMaterial::getInstance()->sellConfRequest({5902}, {6}));
    ASSERT_TRUE(stepUntil([] { return unexpectedErrorShown(); }));
    EXPECT_EQ(gold(), 3000) << "nothing paid";
}

// The header counts to the money the sale paid while the player stays on the sale screen.
TEST_F(MaterialSellTest, TheHeaderShowsTheMoneyTheSalePaid) {
    MaterialSellListScene* screen = sellList();
    ASSERT_NE(screen, nullptr);
    auto headerMoney = [screen] {
        auto found = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<Header*>(n) != nullptr; }, screen);
        return found.empty() ? "<none>" : support::LayoutReading::number(static_cast<Header*>(found.front())->layout(), "base.game_money_num");
    };
    EXPECT_EQ(headerMoney(), "3,000");
    MaterialSellCheckPopup* popup = popupFor(screen, 5903);
    ASSERT_NE(popup, nullptr);
    holdButton(popup, "PopupFrame.PlusButton");
    sell(popup);
    ASSERT_EQ(gold(), 7995);
    // The user data already holds 3000 + 4995 = 7995, but the label counts up to it over several
    // frames, so it is polled for up to 300 steps instead of read once.
    EXPECT_TRUE(stepUntil([&] { return headerMoney() == "7,995"; }, 300)) << headerMoney();
}

}  // namespace
