/*
 * Plays through selling characters: which ones are offered, how the gold and ring totals follow
 * the taps, the check popup, and the request with its two outcomes. The selection in the list
 * drives the totals, and the popup shows them again before anything is sent. A sale that succeeds
 * removes the rows and pays the player; one that is given up must restore the rows, the selection
 * and the totals. The amounts build on the roster account, which starts with 16 characters, 5000
 * gold and 30 rings.
 */
#include "CharacterTestSupport.h"
#include "character/CharaSellCheckPopup.h"
#include "character/CharaSellListScene.h"
#include "character/CharaSortPopup.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "ui/NumberSprite.h"

namespace {

using charatest::CharacterScreenTest;

constexpr const char* kSellConf = "/item_data/character/sell_conf.php";

class CharaSellTest : public CharacterScreenTest {
protected:
    CharaSellListScene* sellList() { return pushOverBelow<CharaSellListScene>(SceneBase::makeScene<CharaSellListScene>()); }
    static bool listed(CharaSellListScene* screen, int uId) {
        const std::vector<int> ids = uIdsOf(screen->getList()->getAllCharacters());
        return std::find(ids.begin(), ids.end(), uId) != ids.end();
    }
    // Gives null when the path is not there, and a dynamic_cast of null is null again, so a
    // missing total fails the expectation instead of crashing the test.
    static engine::Node* totalNode(CharaSellListScene* screen, const std::string& path) {
        engine::Node* holder = screen->getLayout()->searchChild(path);
        return holder ? holder->childByName("num") : nullptr;
    }
};

TEST_F(CharaSellTest, OnlyCharactersThatMaySellAreListed) {
    CharaSellListScene* screen = sellList();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(CharaSellListScene::unsellableUIds(), (std::vector<int>{1, 2, 3, 4})) << "party, locked, invasion";
    for (int uId : {1, 2, 3, 4}) EXPECT_FALSE(listed(screen, uId)) << uId;
    // Sixteen characters less the four that may not be sold.
    EXPECT_EQ(screen->getList()->characterCount(), 12u);
    // Whatever the order and the filter.
    screen->getSortPopup()->setSortKey(CharaList::kSortLevel);
    for (int uId : {1, 2, 3, 4}) EXPECT_FALSE(listed(screen, uId)) << uId;
    // The frame counts the whole box, including the four that the list leaves out.
    EXPECT_EQ(text(screen->getLayout(), "info_frame.now"), "16");
    EXPECT_EQ(text(screen->getLayout(), "info_frame.max"), "60");
    EXPECT_NE(dynamic_cast<NumberSprite*>(totalNode(screen, "sell")), nullptr);
}

TEST_F(CharaSellTest, TheTotalsFollowTheTaps) {
    CharaSellListScene* screen = sellList();
    ASSERT_NE(screen, nullptr);
    // The rows are running totals and depend on their order. The first tap gives roundf(401.6) =
    // 402, the second adds 100 and no ring, the third 100 and one ring. The last takes 402 and 3
    // off again: 602 - 402 = 200 and 4 - 3 = 1.
    const struct {
        int uId, gold, rings;
        const char* what;
    } taps[] = {
        {7, 402, 3, "rarity 2, level 1, base value 10: roundf(4 x 10 x 10 x 1.004)"},
        {8, 502, 3, "none_ring_flg: gold but no ring"},
        {9, 602, 4, "rarity 1: 100 and a ring"},
        {7, 200, 1, "removing takes back what it added"},
    };
    for (const auto& t : taps) {
        SCOPED_TRACE(t.what);
        tapIcon(screen->getList(), t.uId);
        EXPECT_EQ(screen->getGoldTotal(), t.gold);
        EXPECT_EQ(screen->getRingTotal(), t.rings);
    }
    shoot("sell");
}

TEST_F(CharaSellTest, AnEleventhTapChangesNothing) {
    CharaSellListScene* screen = sellList();
    ASSERT_NE(screen, nullptr);
    const std::vector<int> ten = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    for (int uId : ten) tapIcon(screen->getList(), uId);
    // Makes sure the limit of ten is really reached; otherwise the next tap would not be the
    // eleventh.
    ASSERT_EQ(screen->getList()->getSelectUID(), ten);
    const int gold = screen->getGoldTotal();
    const int rings = screen->getRingTotal();
    tapIcon(screen->getList(), 15);
    EXPECT_EQ(screen->getList()->getSelectUID(), ten);
    EXPECT_EQ(screen->getGoldTotal(), gold);
    EXPECT_EQ(screen->getRingTotal(), rings);
}

TEST_F(CharaSellTest, TheSellButtonWithNothingChosenOpensNothing) {
    CharaSellListScene* screen = sellList();
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "sell_button");
    // The popup gets time to open before it is checked, so one that appeared late would be
    // noticed.
    settle();
    EXPECT_FALSE(screen->getCheckPopup()->isOpen());
}

TEST_F(CharaSellTest, ARareCharacterShowsTheWarning) {
    CharaSellListScene* screen = sellList();
    ASSERT_NE(screen, nullptr);
    tapIcon(screen->getList(), 7);
    tapIcon(screen->getList(), 9);
    tap(screen->getLayout(), "sell_button");
    settle();
    CharaSellCheckPopup* check = screen->getCheckPopup();
    ASSERT_TRUE(check->isOpen());
    EXPECT_FALSE(shown(check, "popup_frame.rarity_text")) << "rarities 2 and 1";
    // Two characters are chosen, so the second icon place is filled and the third stays hidden.
    EXPECT_TRUE(shown(check, "popup_frame.icon02"));
    EXPECT_FALSE(shown(check, "popup_frame.icon03"));
    EXPECT_EQ(text(check, "popup_frame.gold.num"), "502");
    tap(check, "close_button");
    settle();
    EXPECT_FALSE(check->isOpen());
    EXPECT_EQ(screen->getList()->getSelectUID(), (std::vector<int>{7, 9})) << "closing keeps the choice";
    EXPECT_EQ(screen->getGoldTotal(), 502);

    // One character of rarity 3 among the three is enough to bring up the warning. The sum grows
    // from 502 to 512.
    tapIcon(screen->getList(), 10);
    tap(screen->getLayout(), "sell_button");
    settle();
    EXPECT_TRUE(shown(check, "popup_frame.rarity_text")) << "rarity 3";
    EXPECT_EQ(text(check, "popup_frame.gold.num"), "512") << "Lilith sells for the fixed 10";
    shoot("sell-check");
}

TEST_F(CharaSellTest, TheSaleGoesOutAndTheAccountKeepsIt) {
    CharaSellListScene* screen = sellList();
    ASSERT_NE(screen, nullptr);
    tapIcon(screen->getList(), 7);
    tapIcon(screen->getList(), 9);
    tap(screen->getLayout(), "sell_button");
    settle();
    tap(screen->getCheckPopup(), "sell_button");
    // Waits for both the request and the closed popup: a request that has arrived does not yet
    // mean that its answer has been applied to the screen.
    ASSERT_TRUE(stepUntil([&] { return !server->received(kSellConf).empty() && !screen->getCheckPopup()->isOpen(); }));
    EXPECT_EQ(sent(kSellConf)["list"].asString(), "7,9");
    settle();
    EXPECT_EQ(screen->getGoldTotal(), 0);
    EXPECT_TRUE(screen->getList()->getSelectUID().empty());
    EXPECT_FALSE(listed(screen, 7));
    EXPECT_FALSE(listed(screen, 9));
    EXPECT_EQ(text(screen->getLayout(), "info_frame.now"), "14");
    // What the player is paid equals the totals shown before the sale: 402 and 100 gold, 3 and 1
    // rings.
    EXPECT_EQ(UserData::getInstance()->getValue()->getGameMoney(), 5000 + 402 + 100);
    EXPECT_EQ(UserData::getInstance()->getValue()->getRingNum(), 30 + 3 + 1);

    // The account store kept the sale: the tables as the server now answers them.
    play("roster");
    EXPECT_EQ(UserCharacter::getOrCreate()->findValue(7), nullptr);
    EXPECT_EQ(UserCharacter::getOrCreate()->getValue().size(), 14u);
    EXPECT_EQ(UserData::getInstance()->getValue()->getGameMoney(), 5502);
}

TEST_F(CharaSellTest, ASaleGivenUpBringsItsCharactersBack) {
    CharaSellListScene* screen = sellList();
    ASSERT_NE(screen, nullptr);
    // The error's way out leaves for the start; the screen is read as it was left.
    engine::Handle<CharaSellListScene> keep(screen);
    tapIcon(screen->getList(), 7);
    tapIcon(screen->getList(), 9);
    tap(screen->getLayout(), "sell_button");
    settle();
    tapAndGiveUp(screen->getCheckPopup(), "sell_button", kSellConf);
    // The idle check is evaluated only once the popup is closed, because && stops at the first
    // false part.
    ASSERT_TRUE(stepUntil([&] { return !screen->getCheckPopup()->isOpen() && waitForIdle(); }));
    settle();
    EXPECT_EQ(sent(kSellConf)["list"].asString(), "7,9");
    EXPECT_NE(UserCharacter::getOrCreate()->findValue(7), nullptr) << "the undo record put the rows back";
    EXPECT_TRUE(listed(screen, 7));
    EXPECT_TRUE(listed(screen, 9));
    // The selection and its totals return with the rows, so the player can try the sale again
    // without choosing anew; the money has not moved.
    EXPECT_EQ(screen->getList()->getSelectUID(), (std::vector<int>{7, 9}));
    EXPECT_EQ(screen->getGoldTotal(), 502);
    EXPECT_EQ(UserData::getInstance()->getValue()->getGameMoney(), 5000);
}

}  // namespace
