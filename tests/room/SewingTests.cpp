#include "AvatarTestSupport.h"
#include "data/user/UserData.h"
#include "data/user/UserItem.h"
#include "room/PopUpSewingConf.h"
#include "room/PopUpSewingConfEnd.h"
#include "room/PopUpSewingConfFromStone.h"
#include "room/SewingAvatarListScene.h"
#include "room/SewingManager.h"
#include "room/SewingScene.h"
#include "room/SewingSceneLayer.h"

namespace {

using roomtest::AvatarScreenTest;

class SewingTest : public AvatarScreenTest {
protected:
    SewingAvatarListScene* picker() { return open<SewingAvatarListScene>("sewing"); }
    static SewingManager* choice() { return SewingManager::getOrCreate(); }
    // Taps an avatar on the picker and waits for the sewing screen.
    SewingScene* choose(SewingAvatarListScene* screen, int uId) {
        tapIcon(screen->getList(), uId);
        EXPECT_TRUE(stepUntil([&] { return running<SewingScene>() != nullptr; }));
        settle();
        return running<SewingScene>();
    }
    // Taps a section of the sewing screen and waits for the picker.
    SewingAvatarListScene* back(SewingScene* screen, const std::string& section) {
        engine::Node* node = screen->getLayout()->searchChild("select_data." + section);
        EXPECT_NE(node, nullptr);
        if (!node) return nullptr;
        touches.tap(node->toWorldSpace({node->contentSize().width / 2, node->contentSize().height / 2}));
        EXPECT_TRUE(stepUntil([&] { return running<SewingAvatarListScene>() != nullptr; }));
        settle();
        return running<SewingAvatarListScene>();
    }
    // A base and a copy chosen through the screens.
    SewingScene* chooseBoth(int base, int copy) {
        SewingAvatarListScene* list = picker();
        if (!list) return nullptr;
        SewingScene* sewing = choose(list, base);
        if (!sewing) return nullptr;
        list = back(sewing, "copy");
        return list ? choose(list, copy) : nullptr;
    }
};

TEST_F(SewingTest, TheCopyListShowsTheBasesKindWithBothChosenGreyAndDead) {
    SewingAvatarListScene* list = picker();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(shown(list->getLayout(), "return_button"));
    EXPECT_TRUE(shown(list->getLayout(), "home_button"));
    EXPECT_EQ(list->getList()->getKind(), UserAvatar::kAvatarKindAll);
    SewingScene* sewing = choose(list, kSpareStaff);
    ASSERT_NE(sewing, nullptr);
    EXPECT_EQ(choice()->getBaseId(), kSpareStaff);
    EXPECT_TRUE(shown(sewing->getLayout(), "select_data.copy.icon.select_font"));
    list = back(sewing, "copy");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(choice()->getKind(), SewingManager::kSelectKindCopy);
    EXPECT_TRUE(shown(list->getLayout(), "return_button"));
    EXPECT_FALSE(shown(list->getLayout(), "home_button"));
    for (int uId : shownUIds(list->getList())) EXPECT_EQ(masterKind(uId), PHPDefine::kAvatarKindWeapon) << uId;
    EXPECT_TRUE(greyed(list->getList(), kSpareStaff));
    tapIcon(list->getList(), kSpareStaff);
    settle();
    EXPECT_EQ(running<SewingAvatarListScene>(), list) << "the base itself does nothing";

    sewing = choose(list, kLockedStaff);
    ASSERT_NE(sewing, nullptr);
    EXPECT_EQ(choice()->getCopyId(), kLockedStaff);
    CSLoaderEx* layout = sewing->getLayout();
    EXPECT_TRUE(enabled(layout, "add_button"));
    EXPECT_EQ(text(layout, "select_data.base.name"), "紅の杖");
    EXPECT_EQ(text(layout, "select_data.copy.name"), "蒼の杖");
    EXPECT_EQ(text(layout, "select_data.result.name"), "紅の杖");
    EXPECT_EQ(text(layout, "select_data.result.status.text"), "魔力+20");
    list = back(sewing, "base");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(greyed(list->getList(), kSpareStaff));
    EXPECT_TRUE(greyed(list->getList(), kLockedStaff));
    tapIcon(list->getList(), kLockedStaff);
    settle();
    EXPECT_EQ(running<SewingAvatarListScene>(), list) << "the copy itself does nothing";
}

TEST_F(SewingTest, ANewBaseOfAnotherKindClearsTheCopy) {
    SewingScene* sewing = chooseBoth(kWiseHat, kWornHat);
    ASSERT_NE(sewing, nullptr);
    ASSERT_EQ(choice()->getCopyId(), kWornHat);
    SewingAvatarListScene* list = back(sewing, "base");
    ASSERT_NE(list, nullptr);
    sewing = choose(list, kSpareStaff);
    ASSERT_NE(sewing, nullptr);
    EXPECT_EQ(choice()->getBaseId(), kSpareStaff);
    EXPECT_EQ(choice()->getCopyId(), 0);
    EXPECT_FALSE(enabled(sewing->getLayout(), "add_button"));
}

TEST_F(SewingTest, EqualCarriedSetsLeaveTheSewingOff) {
    SewingScene* sewing = chooseBoth(kSpareStaff, kWornStaff);
    ASSERT_NE(sewing, nullptr);
    EXPECT_FALSE(enabled(sewing->getLayout(), "add_button")) << "both carry the red staff";
}

TEST_F(SewingTest, ASewingWithTheTicketShowsThePackedResultAndKeepsTheBase) {
    ASSERT_GT(UserData::getInstance()->getValue()->getRealMoneyPoint(), 0);
    SewingScene* sewing = chooseBoth(kWiseHat, kWornHat);
    ASSERT_NE(sewing, nullptr);
    auto* popup = dynamic_cast<PopUpSewingConf*>(sewing->getConfPopup());
    ASSERT_NE(popup, nullptr) << "the ticket goes first, stones or not";
    shootRoom("sewing");
    tap(sewing->getLayout(), "add_button");
    settle();
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(text(popup, "background.have_data.point"), "3");
    tap(popup, "add_button");
    EXPECT_EQ(row(kWiseHat).base_avatar_id(), 6302) << "carried at once";
    ASSERT_TRUE(stepUntil([&] { return waitForIdle(); }));
    settle();
    const engine::ValueMap posted = sent(kCopyConf);
    EXPECT_EQ(posted.at("base_id").asInt(), kWiseHat);
    EXPECT_EQ(posted.at("copy_id").asInt(), kWornHat);
    PopUpSewingConfEnd* result = sewing->getEndPopup();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isOpen());
    EXPECT_EQ(text(result, "background.status.data1"), "詠唱　　+12");
    EXPECT_EQ(text(result, "background.status.data2"), "知力　　+5");
    EXPECT_FALSE(shown(result, "background.status.data3"));
    EXPECT_FALSE(shown(result, "background.status.simple_comment"));
    EXPECT_EQ(choice()->getCopyId(), 0);
    EXPECT_EQ(choice()->getBaseId(), kWiseHat);
    CSLoaderEx* layout = sewing->getLayout();
    EXPECT_TRUE(shown(layout, "select_data.copy.icon.select_font"));
    EXPECT_EQ(text(layout, "select_data.base.status.text"), "詠唱+12　知力+5");
    EXPECT_EQ(UserItem::getInstance()->getValueFromPrimaryKey(8)->getNum(), 2) << "a ticket paid";
}

TEST_F(SewingTest, ASewingGivenUpKeepsTheCopyAndPutsTheBasesSetBack) {
    SewingScene* sewing = chooseBoth(kWiseHat, kWornHat);
    ASSERT_NE(sewing, nullptr);
    engine::Handle<SewingScene> keep(sewing);
    tap(sewing->getLayout(), "add_button");
    settle();
    tapAndGiveUp(sewing->getConfPopup(), "add_button", kCopyConf);
    ASSERT_TRUE(stepUntil([&] { return waitForIdle(); }));
    settle();
    EXPECT_EQ(row(kWiseHat).base_avatar_id(), 6307);
    EXPECT_EQ(choice()->getCopyId(), kWornHat);
    EXPECT_FALSE(sewing->getEndPopup()->isOpen());
    EXPECT_EQ(text(sewing->getLayout(), "select_data.base.status.text"), "知力+30");
}

TEST_F(SewingTest, HoldingTheCopyOpensItsDetail) {
    SewingScene* sewing = chooseBoth(kWiseHat, kWornHat);
    ASSERT_NE(sewing, nullptr);
    holdButton(sewing->getLayout(), "select_data.copy");
    ASSERT_TRUE(stepUntil([&] { return running<AvatarDetailScene>() != nullptr; }));
    EXPECT_EQ(running<AvatarDetailScene>()->getUId(), kWornHat);
}

class SewingBareTest : public SewingTest {
protected:
    void SetUp() override {
        setUpAvatarScreens();
        if (HasFatalFailure()) return;
        play("avatars-bare");
    }
};

TEST_F(SewingBareTest, WithoutTicketOrStonesOnlyTheShopIsOffered) {
    SewingScene* sewing = chooseBoth(kWiseHat, kWornHat);
    ASSERT_NE(sewing, nullptr);
    auto* popup = dynamic_cast<PopUpSewingConfFromStone*>(sewing->getConfPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(shown(popup, "shop_button"));
    EXPECT_FALSE(shown(popup, "add_button"));
    EXPECT_EQ(text(popup, "background.have_data.point"), "0");
}

}  // namespace
