/*
 * Plays a sale of avatars from the grid to the server's answer. A tap on an icon changes the
 * shared AvatarSellManager selection, from which the badges, the totals and the add button follow;
 * the add button opens the confirm popup, whose own add button sends the chosen ids. Cases compare
 * what the screen shows with that selection, with UserAvatar and with the request sent, also after
 * a failed sale and after a lock made on the detail screen.
 */
#include "AvatarTestSupport.h"
#include "data/user/UserData.h"
#include "room/AvatarListScene.h"
#include "room/AvatarSellScene.h"
#include "room/AvatarSellSceneLayer.h"
#include "room/PopUpAvatarSellConf.h"
#include "ui/NumberSprite.h"

namespace {

using roomtest::AvatarScreenTest;

class AvatarSellTest : public AvatarScreenTest {
protected:
    AvatarSellScene* sale() { return pushOverBelow<AvatarSellScene>(AvatarSellScene::createScene(true)); }
    static std::vector<int> chosen() { return AvatarSellManager::getOrCreate()->getSelectList(); }
    // The number a total's sprite shows.
    static std::string totalOn(AvatarSellScene* screen, const std::string& path) {
        engine::Node* place = screen->getLayout()->searchChild(path);
        if (!place) return "<none>";
        for (engine::Node* child : place->children()) {
            if (auto* number = dynamic_cast<NumberSprite*>(child)) return number->glyphText();
        }
        return "<none>";
    }
    // The ASSERT macros return from the function they stand in, so this must stay void, and a
    // failure here ends the helper but not the calling case.
    void sell(AvatarSellScene* screen) {
        tap(screen->getLayout(), "add_button");
        settle();
        ASSERT_TRUE(screen->getPopup()->isOpen());
        tap(screen->getPopup(), "add_button");
        // The popup closing and the request going idle are both awaited, so callers read the state
        // after the server's answer.
        ASSERT_TRUE(stepUntil([&] { return waitForIdle() && !screen->getPopup()->isOpen(); }));
        settle();
    }
};

TEST_F(AvatarSellTest, WornAndWorthlessAvatarsAreGreyAndDeadALockedOneOnlyDead) {
    AvatarSellScene* screen = sale();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getList()->getGreyed(), (std::vector<int>{kWornStaff, kWornHat, kWornRobe, 0, kFreeHat}));
    for (int uId : {kWornStaff, kWornHat, kWornRobe, kFreeHat}) {
        SCOPED_TRACE(uId);
        EXPECT_TRUE(greyed(screen->getList(), uId));
        tapIcon(screen->getList(), uId);
        EXPECT_TRUE(chosen().empty());
    }
    // A locked avatar keeps its colour, so the empty selection after the tap is the sign that it
    // is refused.
    EXPECT_FALSE(greyed(screen->getList(), kLockedStaff));
    tapIcon(screen->getList(), kLockedStaff);
    EXPECT_TRUE(chosen().empty()) << "locked";
    EXPECT_FALSE(enabled(screen->getLayout(), "add_button"));
    EXPECT_EQ(totalOn(screen, "sell_frame.sprite"), "0");
    EXPECT_EQ(totalOn(screen, "ring_frame.sprite"), "0");
    tapIcon(screen->getList(), kWiseHat);
    EXPECT_EQ(chosen(), (std::vector<int>{kWiseHat}));
    EXPECT_TRUE(enabled(screen->getLayout(), "add_button"));
    EXPECT_EQ(totalOn(screen, "sell_frame.sprite"), "300");
    EXPECT_EQ(totalOn(screen, "ring_frame.sprite"), "2");
    EXPECT_EQ(badgeOf(screen->getList(), kWiseHat), "1");
}

TEST_F(AvatarSellTest, TenChosenGreyEveryIconAndTakingOneOutRenumbers) {
    AvatarSellScene* screen = sale();
    ASSERT_NE(screen, nullptr);
    // The ids pass over 1 to 3 (worn), 8 (worthless) and 9 (locked), which a tap would not choose.
    const std::vector<int> ten = {4, 5, 6, 7, 10, 11, 12, 13, 14, 15};
    for (int uId : ten) tapIcon(screen->getList(), uId);
    ASSERT_EQ(chosen(), ten);
    // At ten, chosen and unchosen icons alike go grey: 4 is in the selection, 16 and 18 are not.
    for (int uId : {4, 16, 18}) EXPECT_TRUE(greyed(screen->getList(), uId)) << uId;
    tapIcon(screen->getList(), 16);
    EXPECT_EQ(chosen(), ten) << "an eleventh is refused";
    EXPECT_EQ(badgeOf(screen->getList(), 6), "3");
    // Grey does not block taking one out: 4 leaves, nine remain, 6 moves from place 3 to 2, and 16
    // regains its colour.
    tapIcon(screen->getList(), 4);
    EXPECT_EQ(badgeOf(screen->getList(), 6), "2");
    EXPECT_FALSE(greyed(screen->getList(), 16));
    EXPECT_FALSE(greyed(screen->getList(), 4));
    EXPECT_TRUE(greyed(screen->getList(), kFreeHat)) << "still on the greyed list";
}

TEST_F(AvatarSellTest, ThePopupShowsTheChosenInOrderWithoutNumbers) {
    AvatarSellScene* screen = sale();
    ASSERT_NE(screen, nullptr);
    // The tap order is 7, 4, 5: 300 + 120 + 120 gold makes 540, and 2 + 1 + 1 rings make 4.
    for (int uId : {kWiseHat, kNecklace, kEarring}) tapIcon(screen->getList(), uId);
    tap(screen->getLayout(), "add_button");
    settle();
    PopUpAvatarSellConf* popup = screen->getPopup();
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(text(popup, "background.game_money.point"), "540");
    EXPECT_EQ(text(popup, "background.ring.point"), "4");
    // Master ids in the order of the taps; slot i is compared with order[i - 1], as the slots
    // count from 1.
    const std::vector<int> order = {6307, 6304, 6305};
    for (int i = 1; i <= 10; ++i) {
        engine::Node* place = popup->searchChild("background.icon" + std::to_string(i));
        ASSERT_NE(place, nullptr);
        AvatarIcon* icon = place->children().empty() ? nullptr : dynamic_cast<AvatarIcon*>(place->children().front());
        if (i > 3) {
            EXPECT_EQ(icon, nullptr) << i;
            continue;
        }
        ASSERT_NE(icon, nullptr) << i;
        EXPECT_EQ(icon->badgeLabel(), nullptr) << "no selection number";
        EXPECT_NE(icon->texture()->path().find(AvatarIcon::makeImagePath(order[i - 1])), std::string::npos);
    }
}

TEST_F(AvatarSellTest, ASaleDropsTheCountAndEmptiesTheTotals) {
    AvatarSellScene* screen = sale();
    ASSERT_NE(screen, nullptr);
    const int owned = UserAvatar::getOrCreate()->getValueMax();
    const int gold = UserData::getInstance()->getValue()->getGameMoney();
    for (int uId : {kWiseHat, kNecklace}) tapIcon(screen->getList(), uId);
    sell(screen);
    // The ids go out joined by commas in tap order, the hat before the necklace.
    EXPECT_EQ(sent(kSellConf)["list"].asString(), "7,4");
    EXPECT_EQ(UserAvatar::getOrCreate()->getValueMax(), owned - 2);
    EXPECT_EQ(text(screen->getLayout(), "background.header.have_num"), std::to_string(owned - 2));
    EXPECT_TRUE(chosen().empty());
    EXPECT_EQ(totalOn(screen, "sell_frame.sprite"), "0");
    EXPECT_EQ(totalOn(screen, "ring_frame.sprite"), "0");
    EXPECT_FALSE(enabled(screen->getLayout(), "add_button"));
    EXPECT_EQ(iconOf(screen->getList(), kWiseHat), nullptr);
    EXPECT_EQ(UserData::getInstance()->getValue()->getGameMoney(), gold + 420) << "the server paid";
}

TEST_F(AvatarSellTest, ASaleGivenUpRedrawsTheGridAndCountFromTheRowsPutBack) {
    AvatarSellScene* screen = sale();
    ASSERT_NE(screen, nullptr);
    // The handle keeps the screen alive through the failed request, so the pointer can still be
    // read afterwards.
    engine::Handle<AvatarSellScene> keep(screen);
    const int owned = UserAvatar::getOrCreate()->getValueMax();
    tapIcon(screen->getList(), kWiseHat);
    tap(screen->getLayout(), "add_button");
    settle();
    tapAndGiveUp(screen->getPopup(), "add_button", kSellConf);
    ASSERT_TRUE(stepUntil([&] { return waitForIdle(); }));
    settle();
    EXPECT_EQ(UserAvatar::getOrCreate()->getValueMax(), owned);
    EXPECT_EQ(text(screen->getLayout(), "background.header.have_num"), std::to_string(owned));
    EXPECT_NE(iconOf(screen->getList(), kWiseHat), nullptr) << "back in the grid";
}

TEST_F(AvatarSellTest, OneLockedOnItsDetailWhileChosenLeavesTheSelection) {
    AvatarSellScene* screen = sale();
    ASSERT_NE(screen, nullptr);
    tapIcon(screen->getList(), kNecklace);
    tapIcon(screen->getList(), kWiseHat);
    // A tap would take the necklace out of the selection; a hold opens its detail and leaves that
    // to the lock made there.
    holdIcon(screen->getList(), kNecklace);
    ASSERT_TRUE(stepUntil([&] { return running<AvatarDetailScene>() != nullptr; }));
    settle();
    AvatarDetailScene* detail = running<AvatarDetailScene>();
    EXPECT_EQ(detail->getUId(), kNecklace);
    tap(detail->getLayout(), "lock_add_button");
    ASSERT_TRUE(stepUntil([&] { return waitForIdle(); }));
    settle();
    tap(detail->getLayout(), "return_button");
    ASSERT_TRUE(stepUntil([&] { return running<AvatarSellScene>() == screen; }));
    settle();
    EXPECT_EQ(chosen(), (std::vector<int>{kWiseHat}));
    // With the necklace gone the hat moves from place 2 to 1.
    EXPECT_EQ(badgeOf(screen->getList(), kWiseHat), "1");
}

TEST_F(AvatarSellTest, ReturnPutsTheBoxBackOutsideTheWarehouse) {
    // Opened by name, the sale has no box below to pop to, so return must bring one up, without
    // the warehouse flag.
    AvatarSellScene* screen = open<AvatarSellScene>("avatar-sell");
    ASSERT_NE(screen, nullptr);
    tap(screen->getLayout(), "return_button");
    ASSERT_TRUE(stepUntil([&] { return running<AvatarListScene>() != nullptr && waitForSwitch(); }));
    EXPECT_FALSE(running<AvatarListScene>()->isFromWarehouse());
}

}  // namespace
