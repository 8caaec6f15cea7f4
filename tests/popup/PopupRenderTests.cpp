/*
 * Opens the popups on the debug test screen, brings each into a state worth looking at and saves a
 * screenshot of it. open() replaces the running scene, hands back the test screen and lets the
 * popup settle. The tests then cast the screen's popup to its real type, check a few values and
 * call shoot(). Popups that depend on the server or on background loading need a further wait
 * before the shot, or the picture would show them unfinished.
 */
#include <gtest/gtest.h>

#include <string>

#include "PopupTestSupport.h"
#include "battle/view/BattleViewScreens.h"
#include "battle/view/PopupBattleMenu.h"
#include "battle/view/PopupBattleMenuNode.h"
#include "battle/view/PopupBattleStatus.h"
#include "data/master/EsotericMaster.h"
#include "engine/ui/ScrollLayer.h"
#include "engine/ui/Text.h"
#include "data/master/AvatarMaster.h"
#include "data/master/CharacterMaster.h"
#include "data/user/UiDataTables.h"
#include "data/user/UserFriend.h"
#include "data/user/UserStatus.h"
#include "debug/DebugScreens.h"
#include "debug/PopupTestScene.h"
#include "social/SocialServices.h"
#include "support/RenderShots.h"
#include "engine/TextureCache.h"
#include "ui/CSPopup.h"
#include "ui/CSSortPopUp.h"
#include "ui/FlashRewardBase.h"
#include "ui/LabelEx.h"
#include "popup/FriendBattleResultApplyLayer.h"
#include "popup/FriendProfile.h"
#include "popup/UiPopupServices.h"

namespace {

// Every shared popup drawn on the test screen the game binary opens, for a person to look at
// (build/screenshots/popups/).
class PopupRenderTest : public popuptest::PopupServerTest {
protected:
    void SetUp() override {
        PopupServerTest::SetUp();
        installDebugScreens();
        UiPopupServices::install();
        SocialServices::install();
        UiDataTables::install();
        // Names and other master data come from the fixture tables, so the pictures do not depend
        // on the server for them.
        popuptest::load<AvatarMaster>(popuptest::fixtureTable("master/avatar_master.json"));
        popuptest::load<CharacterMaster>(popuptest::fixtureTable("master/character_master.json"));
        popuptest::load<UserFriend>({});
    }
    void TearDown() override {
        // The makers, the data provider and the tables are static. They are emptied here so that
        // the next test does not start with what this one installed.
        FriendProfile::setMaker({});
        FlashRewardBase::setItemLayoutMaker({});
        UiDataProvider::install(nullptr);
        AvatarMaster::destroyInstance();
        CharacterMaster::destroyInstance();
        UserFriend::destroyInstance();
        UserStatus::destroyInstance();
        PopupServerTest::TearDown();
    }
    // Opens the test screen of a popup and lets its popup arrive.
    PopupTestScene* open(const std::string& popup, int argument = 0) {
        engine::Scene* next = SceneFactory::createScene(
            "test-popup", SceneArgs{{"popup", engine::Value(popup)}, {"argument", engine::Value(argument)}});
        EXPECT_NE(next, nullptr) << popup;
        // The null goes back to the caller, whose ASSERT ends the test there. Going on would hand
        // a null scene to the director.
        if (!next) return nullptr;
        engine::Director::shared().replaceScene(next);
        // The new scene gets a frame to take over before its screen is looked up by tag.
        frames.step();
        auto* screen = dynamic_cast<PopupTestScene*>(next->childByTag(SceneBase::kSceneTag));
        // The error layer is attached to the new scene, since the one it was attached to has just
        // been replaced.
        SystemErrorLayer::_instance->setLayer(next);
        // Time for the popup to finish opening, so that it is not caught halfway in the picture.
        frames.stepSeconds(0.8f);
        return screen;
    }
    std::string shoot(const std::string& name) { return shots.shoot(frames, "popups", name); }

    support::RenderShots shots;
};

TEST_F(PopupRenderTest, TheSortPopupAndThePullDown) {
    PopupTestScene* sort = open("sort");
    ASSERT_NE(sort, nullptr);
    auto* popup = dynamic_cast<CSSortPopUp*>(sort->popup());
    ASSERT_NE(popup, nullptr);
    // Selecting a button first makes the picture show a selected state, and the name read below
    // confirms that the tap arrived.
    touches.tapNode(popup->searchChild("background.hp_button"));
    shoot("sort");
    EXPECT_EQ(popup->getNowSelectedButtonViewName(), "HP");

    PopupTestScene* pullDown = open("pull-down");
    ASSERT_NE(pullDown, nullptr);
    ASSERT_NE(pullDown->popup(), nullptr);
    EXPECT_TRUE(pullDown->popup()->isVisible());
    shoot("pull-down");
}

TEST_F(PopupRenderTest, TheNoticePopups) {
    // The shot has a name of its own because "level-max" appears twice, with the arguments 0 and
    // 1. Named after the popup, both would have the same name.
    const struct {
        const char* popup;
        int argument;
        const char* shot;
    } shots[] = {{"chara-over", 0, "chara-over"},  {"avatar-max", 0, "avatar-max"},
                 {"equipment-max", 0, "equipment-max"}, {"level-max", 0, "level-max-character"},
                 {"level-max", 1, "level-max-attribute"}, {"game-end", 0, "game-end"},
                 {"story-resume", 0, "story-resume"}};
    for (const auto& s : shots) {
        PopupTestScene* screen = open(s.popup, s.argument);
        ASSERT_NE(screen, nullptr) << s.popup;
        // The cast gives null for a missing popup as well as for one of another type, so the next
        // check covers both.
        auto* popup = dynamic_cast<CSPopup*>(screen->popup());
        ASSERT_NE(popup, nullptr) << s.popup;
        EXPECT_TRUE(popup->isOpen()) << s.popup;
        shoot(s.shot);
    }
}

TEST_F(PopupRenderTest, TheBattlePopupsOnTheirSampleBattle) {
    // Needed by this test alone, so the battle screens and the esoteric table are set up here and
    // not in SetUp.
    installBattleViewScreens();
    popuptest::load<EsotericMaster>(popuptest::fixtureTable("master/esoteric_master.json"));
    for (const char* name : {BattleViewScreens::kBattleMenu, BattleViewScreens::kBattleMenuRetire,
                             BattleViewScreens::kBattleMenuOption, BattleViewScreens::kBattleStatus}) {
        PopupTestScene* screen = open(name);
        ASSERT_NE(screen, nullptr) << name;
        auto* popup = dynamic_cast<CSPopup*>(screen->popup());
        ASSERT_NE(popup, nullptr) << name;
        EXPECT_TRUE(popup->isOpen()) << name;
        // The extra checks depend on the popup's real type, not on its name, so names whose popup
        // is no PopupBattleMenu skip this block.
        if (auto* menu = dynamic_cast<PopupBattleMenu*>(popup)) {
            // Asserted before the second section is read below.
            ASSERT_EQ(menu->getSections().size(), 4u);
            auto* esoteric = menu->getSections()[1]->searchChild<engine::ui::Text>("Image_8.text_1_0_0_0");
            ASSERT_NE(esoteric, nullptr);
            EXPECT_EQ(esoteric->string(), "紅蓮の焔");
            const engine::ui::ScrollLayer* column = menu->getScrollView();
            // The expected offset is the visible height minus the height of the content. With a
            // visible height of 300 and content of 500, for example, it would be -200.
            EXPECT_FLOAT_EQ(column->contentOffset().y, PopupBattleMenu::kColumnHeight - column->containerSize().height);
        }
        if (auto* status = dynamic_cast<PopupBattleStatus*>(popup)) {
            // With the party shown, the raised view holds two entries and the lowered one three,
            // as the sample battle sets them up.
            EXPECT_EQ(status->getShownType(), BattleBase::kCharaTypeParty);
            EXPECT_EQ(status->getRaisedView()->container()->children().size(), 2u);
            EXPECT_EQ(status->getLoweredView()->container()->children().size(), 3u);
        }
        shoot(name);
    }
    // TearDown does not cover this table, so the test that loaded it destroys it.
    EsotericMaster::destroyInstance();
}

TEST_F(PopupRenderTest, TheActionPointNoticeAgainstTheServer) {
    PopupTestScene* screen = open("heal-actpt");
    ASSERT_NE(screen, nullptr);
    // This popup appears only after the server has answered, which may be later than the time
    // open() allows. The opening time is therefore given again after the wait.
    ASSERT_TRUE(waitForIdle());
    frames.stepSeconds(0.8f);
    shoot("heal-actpt-useless");
}

TEST_F(PopupRenderTest, TheFriendProfileAndTheOutcome) {
    PopupTestScene* screen = open("friend-apply");
    ASSERT_NE(screen, nullptr);
    auto* layer = dynamic_cast<FriendBattleResultApplyLayer*>(screen->popup());
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(waitFor([layer] { return layer->profile() != nullptr; }));
    frames.step(3);
    // The pictures load in the background after the profile data is there. Without this wait the
    // shot could be missing some of them, and the frames that follow let them be drawn.
    ASSERT_TRUE(waitFor([] { return engine::TextureCache::shared().pendingBackgroundLoads() == 0; }));
    frames.step(3);
    shoot("friend-profile");
    // open() passed 0 as the argument, and the screen uses its default id in that case.
    EXPECT_EQ(sent(FriendBattleResultApplyLayer::kFindPath).at("find_own_id").asString(),
              std::to_string(PopupTestScene::kDefaultFriendOwnId));
    touches.tapNode(layer->profilePopup()->searchChild("ApplyBtn"));
    ASSERT_TRUE(waitFor([layer] { return layer->outcomePopup() != nullptr; }));
    // The outcome popup exists before it has finished opening, so the shot waits a little longer.
    frames.stepSeconds(0.8f);
    shoot("friend-apply-success");
}

TEST_F(PopupRenderTest, TheReceivedListAndTheRewardAnimation) {
    PopupTestScene* list = open("received-list");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->popup(), nullptr);
    shoot("received-list");

    PopupTestScene* screen = open("reward");
    ASSERT_NE(screen, nullptr);
    auto* reward = dynamic_cast<FlashRewardBase*>(screen->popup());
    ASSERT_NE(reward, nullptr);
    // The animation takes a touch only while a handler is set, so the handler marks the point
    // where it stands still and waits. The search gives up after 200 and returns false, which
    // fails the ASSERT around it.
    auto waitForTouch = [&] { return frames.stepUntil([&] { return static_cast<bool>(reward->getOnTouchEnded()); }, 200); };
    ASSERT_TRUE(waitForTouch());
    EXPECT_EQ(reward->itemNameLabel()->text(), "ゴールド 1,500枚");
    shoot("reward-gold");
    // The tap moves the animation on to the next reward, and the same wait is used again for its
    // touch handler.
    touches.tap(284, 160);
    ASSERT_TRUE(waitForTouch());
    // The expected name is read from the loaded table under key 3, so the check follows the
    // fixture if the name there changes.
    EXPECT_EQ(reward->itemNameLabel()->text(), CharacterMaster::getOrCreate()->getValueFromPrimaryKey(3)->name());
    // The name comes in once the letters have turned.
    frames.stepSeconds(0.5f);
    // The text is set before the label can be seen. Full opacity shows that it has faded in and
    // will be in the picture.
    EXPECT_EQ(reward->itemNameLabel()->opacity(), 255);
    shoot("reward-character");
}

}  // namespace
