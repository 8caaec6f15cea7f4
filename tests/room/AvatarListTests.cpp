/*
 * Checks the avatar box: which avatars its list holds and in what order, the shared selection of
 * ten, the way into the detail and sale screens and back, and the sort popup with its save. The
 * fixture base enters the account and empties the selection; a case then builds a list directly or
 * opens the screen with box(), taps, and compares grid and texts with UserAvatar and AvatarMaster.
 * Switches and popups take frames, so reads wait for them to settle.
 */
#include "AvatarTestSupport.h"
#include "room/AvatarListScene.h"
#include "room/AvatarListSceneLayer.h"
#include "room/AvatarSellScene.h"
#include "room/PopUpAvatarSort.h"

namespace {

using roomtest::AvatarScreenTest;

class AvatarListTest : public AvatarScreenTest {
protected:
    // From the warehouse the scene is pushed over another one, so that leaving can pop back to it;
    // otherwise it is opened by its screen name, the flag travelling as an argument.
    AvatarListScene* box(bool fromWarehouse = false) {
        if (fromWarehouse) return pushOverBelow<AvatarListScene>(AvatarListScene::createScene(true));
        return open<AvatarListScene>("avatar-list", {{"warehouse", engine::Value(false)}});
    }
    // The master avatar ids the u_ids carry, in order.
    static std::vector<int> carried(const std::vector<int>& uIds) {
        // base_avatar_id is what a row carries and can differ from avatar_id, by which
        // masterKind() judges; the id and skill orders are checked against the former.
        std::vector<int> ids;
        for (int uId : uIds) ids.push_back(row(uId).base_avatar_id());
        return ids;
    }
    void sortBy(AvatarListScene* screen, const std::string& button) {
        tap(screen->getLayout(), "sort_button");
        settle();
        tap(screen->getSortPopup(), "background." + button);
        tap(screen->getSortPopup(), "add_button");
        settle();
    }
};

TEST_F(AvatarListTest, AKindListsOnlyItsAvatarsInTheOrderOfTheWholeList) {
    AvatarList* all = AvatarList::create({}, {}, UserAvatar::kAvatarKindAll, AvatarList::kDefaultTableSize);
    AvatarList* heads = AvatarList::create({}, {}, PHPDefine::kAvatarKindHead, AvatarList::kDefaultTableSize);
    ASSERT_NE(all, nullptr);
    ASSERT_NE(heads, nullptr);
    const std::vector<int> every = shownUIds(all);
    EXPECT_EQ(static_cast<int>(every.size()), UserAvatar::getOrCreate()->getValueMax());
    EXPECT_EQ(all->getDataMax(), UserAvatar::getOrCreate()->getValueMax());
    // Filtering the whole list gives both the members and their order, so the case holds for
    // whatever order the whole list has.
    std::vector<int> expected;
    for (int uId : every) {
        if (masterKind(uId) == PHPDefine::kAvatarKindHead) expected.push_back(uId);
    }
    EXPECT_EQ(shownUIds(heads), expected);
    EXPECT_EQ(heads->getDataMax(), static_cast<int>(expected.size()));
    EXPECT_NE(std::find(expected.begin(), expected.end(), kSewnHat), expected.end())
        << "the sewn hat is a hat by its own row, whatever it carries";
    // The arguments 0 and 1 name the second entry, so the account needs at least two head avatars
    // for expected[1] to exist.
    EXPECT_EQ(heads->getAvatarUID(0, 1), expected[1]);
    EXPECT_EQ(heads->getAvatarUID(static_cast<int>(expected.size())), 0) << "past the end";
}

TEST_F(AvatarListTest, TheSelectionTogglesHoldsTenAndRenumbers) {
    AvatarSellManager* selection = AvatarSellManager::getOrCreate();
    EXPECT_EQ(selection->getTotalSellMoney(), 0);
    EXPECT_EQ(selection->getTotalRing(), 0);
    EXPECT_EQ(selection->getSelectIndex(4), 0);
    // Thirteen ids are offered: 4 to 13 fill the ten places, and 14, 15 and 16 are turned away
    // without pushing an earlier one out.
    for (int uId = 4; uId <= 16; ++uId) selection->addSelectList(uId);
    EXPECT_EQ(selection->getSelectList(), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13})) << "the eleventh is refused";
    // Positions count from 1, which leaves 0 free to mean not selected.
    EXPECT_EQ(selection->getSelectIndex(4), 1);
    EXPECT_EQ(selection->getSelectIndex(6), 3);
    // Adding an id already chosen takes it out; the rest close up, so 6 moves from place 3 to
    // place 2.
    selection->addSelectList(4);
    EXPECT_EQ(selection->getSelectIndex(4), 0);
    EXPECT_EQ(selection->getSelectIndex(6), 2) << "the third became the second";
    // This replaces the whole list: the necklace brings 120 gold and 1 ring, the hat 300 and 2, so
    // the totals are 420 and 3.
    selection->setSelectList({kNecklace, kWiseHat});
    EXPECT_EQ(selection->getTotalSellMoney(), 120 + 300);
    EXPECT_EQ(selection->getTotalRing(), 1 + 2);
}

TEST_F(AvatarListTest, TwoQuickTapsOpenOneDetailAndTheNextTapAnother) {
    AvatarListScene* screen = box();
    ASSERT_NE(screen, nullptr);
    AvatarIcon* first = iconOf(screen->getList(), kWiseHat);
    ASSERT_NE(first, nullptr);
    // Both taps land before a frame is stepped, so the second arrives while the first one's switch
    // is still pending; the hat's detail must win.
    touches.tapNode(first);
    touches.tapNode(iconOf(screen->getList(), kNecklace));
    frames.step();
    ASSERT_TRUE(stepUntil([&] { return running<AvatarDetailScene>() != nullptr; }));
    settle();
    AvatarDetailScene* detail = running<AvatarDetailScene>();
    EXPECT_EQ(detail->getUId(), kWiseHat);
    EXPECT_EQ(text(detail->getLayout(), "name.text"), "賢者の帽子");
    tap(detail->getLayout(), "return_button");
    ASSERT_TRUE(stepUntil([&] { return running<AvatarListScene>() == screen; }));
    settle();
    tapIcon(screen->getList(), kNecklace);
    ASSERT_TRUE(stepUntil([&] { return running<AvatarDetailScene>() != nullptr; }));
    EXPECT_EQ(running<AvatarDetailScene>()->getUId(), kNecklace);
}

TEST_F(AvatarListTest, TheCountIsFreshAfterTheSaleAndTheBoxHolds500) {
    const int owned = UserAvatar::getOrCreate()->getValueMax();
    AvatarListScene* screen = box(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen->getLayout(), "background.header.now_num"), std::to_string(owned));
    EXPECT_EQ(text(screen->getLayout(), "background.header.max_num"), "500");
    tap(screen->getLayout(), "sell_button");
    ASSERT_TRUE(stepUntil([&] { return running<AvatarSellScene>() != nullptr && waitForSwitch(); }));
    settle();
    AvatarSellScene* sell = running<AvatarSellScene>();
    tapIcon(sell->getList(), kWiseHat);
    tap(sell->getLayout(), "add_button");
    settle();
    tap(sell->getPopup(), "add_button");
    ASSERT_TRUE(stepUntil([&] { return waitForIdle() && !sell->getPopup()->isOpen(); }));
    settle();
    tap(sell->getLayout(), "return_button");
    // The same screen object must come back, so its header and grid have to be refreshed on return
    // and not by being built anew.
    ASSERT_TRUE(stepUntil([&] { return running<AvatarListScene>() == screen && waitForSwitch(); }));
    settle();
    EXPECT_EQ(text(screen->getLayout(), "background.header.now_num"), std::to_string(owned - 1));
    EXPECT_EQ(text(screen->getLayout(), "background.header.max_num"), "500");
    EXPECT_EQ(iconOf(screen->getList(), kWiseHat), nullptr) << "sold, gone from the box";
}

TEST_F(AvatarListTest, WithoutASavedSortTheBoxGoesByTheCarriedAvatarsId) {
    AvatarListScene* screen = box();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(UserAvatar::getOrCreate()->getSortKind(), UserAvatar::kSortKindDefault);
    EXPECT_EQ(text(screen->getLayout(), "background.sort_frame1.text"), "");
    const std::vector<int> ids = carried(shownUIds(screen->getList()));
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
}

TEST_F(AvatarListTest, ASavedSortOpensTheBoxSortedWithItsCaption) {
    writeSave(PopUpAvatarSort::kSaveFileUuid, "skill_button");
    AvatarListScene* screen = box();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(UserAvatar::getOrCreate()->getSortKind(), UserAvatar::kSortKindSkill);
    EXPECT_EQ(text(screen->getLayout(), "background.sort_frame1.text"), "スキル");
    // Every avatar with a skill before every one without.
    bool skillLess = false;
    for (int avatarId : carried(shownUIds(screen->getList()))) {
        const bool skill = AvatarMaster::getOrCreate()->getValueFromPrimaryKey(avatarId)->avatar_skill_id() != 0;
        EXPECT_FALSE(skill && skillLess) << avatarId << " after one without a skill";
        // Once an avatar without a skill has been seen the flag stays set, so the order skill,
        // none, skill fails at the third.
        skillLess = skillLess || !skill;
    }
}

TEST_F(AvatarListTest, UnderMagicASewnAvatarStandsByTheMagicItCarries) {
    AvatarListScene* screen = box();
    ASSERT_NE(screen, nullptr);
    sortBy(screen, "magic_button");
    EXPECT_EQ(text(screen->getLayout(), "background.sort_frame1.text"), "魔力");
    EXPECT_EQ(readSave(PopUpAvatarSort::kSaveFileUuid), "magic_button");
    const std::vector<int> shown = shownUIds(screen->getList());
    // Two entries are needed for begin() + 2 below; the set then compares them without fixing
    // which of the tied pair comes first.
    ASSERT_GE(shown.size(), 2u);
    // Its own hat has no magic; the blue staff's 20 it carries put it first with the staff.
    EXPECT_EQ(std::set<int>(shown.begin(), shown.begin() + 2), (std::set<int>{kLockedStaff, kSewnHat}));
    EXPECT_EQ(shown.back() == kSewnHat, false);
}

TEST_F(AvatarListTest, HomeFromTheWarehousePopsAndFromTheRoomOpensTheRoomView) {
    AvatarListScene* pushed = box(true);
    ASSERT_NE(pushed, nullptr);
    tap(pushed->getLayout(), "home_button");
    EXPECT_TRUE(backBelow());
    EXPECT_EQ(makers.count("home"), 0);

    AvatarListScene* replaced = box(false);
    ASSERT_NE(replaced, nullptr);
    // Here the back input, not home_button, leaves the box; outside the warehouse the room view is
    // made as "home" with view 0.
    touches.back();
    ASSERT_TRUE(stepUntil([&] { return makers.count("home") == 1; }));
    EXPECT_EQ(makers.calls.back().args.at("view").asInt(), 0);
    shootRoom("avatar-box");
}

}  // namespace
