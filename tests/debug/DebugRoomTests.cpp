/*
 * Drives the debug room by taps, from the home screen's button through the room's menu to the
 * conversation screen and the development screen. Each test opens a screen, taps a node, then
 * steps frames until the expected screen is running, so a check made too early would still see the
 * old one. The conversation test also relies on the local server's request records, which it
 * clears before a tap so that the count that follows covers that tap alone.
 */
#include <typeinfo>

#include "DebugTestSupport.h"
#include "debug/DRConversationScene.h"
#include "debug/DRTestScene.h"
#include "debug/DebugRoomScene.h"
#include "engine/ImageMenuItem.h"
#include "engine/LabelMenuItem.h"
#include "engine/ui/EditBox.h"
#include "home/HomeSceneServices.h"
#include "story/ConversationPlayer.h"
#include "story/ConversationPlayerMessage.h"
#include "story/ConversationPlayerSelect.h"
#include "story/ConversationScene.h"

namespace {

using debugtest::DebugScreenTest;

class DebugRoomTest : public DebugScreenTest {
protected:
    // Reaches the conversation screen by tapping the first of the room's menu items. It returns
    // null when a step fails, so callers assert on the result before using it.
    DRConversationScene* openConversationScreen() {
        DebugRoomScene* room = open<DebugRoomScene>(DebugRoomScene::kScreenName);
        if (!room) return nullptr;
        std::vector<engine::MenuItem*> items = menuItems(room);
        EXPECT_EQ(items.size(), 2u);
        if (items.empty()) return nullptr;
        touches.tapNode(items[0]);
        return arrive<DRConversationScene>();
    }
    // Plays the conversation on top to its end, tapping finished messages away, until the screen
    // below is back.
    bool playConversationBackTo(SceneBase* below) {
        // The conversation has to be seen on top first. Until it arrives the screen below may
        // still be the running one, and the loop that follows would report a return that had not
        // happened.
        if (!stepUntil([] { return running<ConversationScene>() && running<ConversationScene>()->getPlayer(); })) {
            ADD_FAILURE() << "no conversation on top";
            return false;
        }
        const bool back = stepUntil(
            [&] {
                // Scene and player are looked up again on every step, because either can be gone
                // once the conversation ends.
                ConversationScene* screen = running<ConversationScene>();
                ConversationPlayer* player = screen ? screen->getPlayer() : nullptr;
                // A choice takes its first answer.
                auto* choice = player ? player->childByName<ConversationPlayerSelect>("ConversationPlayerSelect") : nullptr;
                // The pushed-button check stops the first answer from being tapped again on later
                // steps while the choice is still visible.
                if (choice && choice->isVisible() && !choice->getButtons().empty() && !choice->getPushedButton()) {
                    touches.tapNode(choice->getButtons()[0]);
                } else if (player && player->isWaitingForTap() && player->getMessage()->isOut()) {
                    touches.tap(60, 250);
                }
                return support::ScreenSteps::runningScreen() == below && waitForSwitchDone();
            },
            3000);
        if (!back) {
            // The null check comes before typeid, which throws when given a dereferenced null
            // pointer.
            SceneBase* now = support::ScreenSteps::runningScreen();
            ADD_FAILURE() << "on " << (now ? typeid(*now).name() : "no screen") << " switch done " << waitForSwitchDone()
                          << " scenes " << engine::Director::shared().sceneCount();
        }
        return back;
    }
    static bool waitForSwitchDone() { return support::ScreenSteps::switchDone(); }
};

TEST_F(DebugRoomTest, TheHomeButtonIsAMagentaLabelThatOpensTheRoomOnceWhenPressedTwice) {
    // The screens alone leave a player's home without the button; a development run adds it.
    HomeSceneServices::install({});
    // The screens are installed before the entry, with a check after each, so the test can tell
    // which of the two calls sets the button callback.
    installDebugScreens();
    EXPECT_FALSE(HomeSceneServices::get().createEntryDebugRoomButton);
    installDebugRoomEntry();
    const auto& make = HomeSceneServices::get().createEntryDebugRoomButton;
    ASSERT_TRUE(make) << "the debug library installs the home screen's button";
    engine::Node* menu = make();
    ASSERT_NE(dynamic_cast<engine::Menu*>(menu), nullptr);
    ASSERT_EQ(menu->children().size(), 1u);
    auto* item = dynamic_cast<engine::LabelMenuItem*>(menu->children()[0]);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->label()->text(), "[GoToDebugRoom]");
    EXPECT_EQ(item->label()->textColor(), (engine::Color4{255, 0, 255, 255}));
    EXPECT_EQ(item->label()->outlineWidth(), 1);
    // The menu comes back unplaced in any scene, so the test positions it at 0.25 * 568 = 142 and
    // 0.75 * 320 = 240 and adds it itself.
    menu->setPosition(0.25f * 568, 0.75f * 320);
    scene->addChild(menu);
    frames.step();
    touches.tapNode(item);
    // No frame is stepped here between the two taps, so the second arrives before the test has let
    // the first one's switch proceed.
    touches.tapNode(item);
    DebugRoomScene* room = arrive<DebugRoomScene>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(engine::Director::shared().sceneCount(), 1u) << "one room, by one switch";
    EXPECT_NE(labelWithText(room, "DebugRoom"), nullptr);
    shoot("debug-room");
}

TEST_F(DebugRoomTest, PlayPushesTheFetchedConversationWhoseEndComesBackWithTheNumberAndPurgesAgain) {
    DRConversationScene* screen = openConversationScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getEditBox(), nullptr);
    EXPECT_EQ(screen->getEditBox()->placeholder(), "Enter conversation id");
    EXPECT_EQ(screen->getEditBox()->inputMode(), engine::ui::EditBoxInputMode::Numeric);
    screen->getEditBox()->setText("1");
    shoot("conversation-number");
    ASSERT_TRUE(server->clearRecords());
    tapItem(menuItems(screen).at(0));
    ASSERT_TRUE(playConversationBackTo(screen));
    const auto asked = server->received(ConversationScene::kGetScriptPath);
    ASSERT_EQ(asked.size(), 1u) << "fetched from the server";
    EXPECT_NE(asked[0].data.find("\"no\":1"), std::string::npos) << asked[0].data;
    EXPECT_EQ(running<DRConversationScene>(), screen) << "the same screen";
    EXPECT_EQ(screen->getEditBox()->text(), "1") << "the number still typed";
    // A picture nothing shows any more is gone after the next entry's purge.
    engine::TextureCache::shared().load("image/bg/default/1.png");
    // Proves the picture is cached before the second play, so that its absence afterwards can be
    // put down to the purge.
    ASSERT_NE(engine::TextureCache::shared().cached("image/bg/default/1.png"), nullptr);
    screen->getEditBox()->setText("1");
    tapItem(menuItems(screen).at(0));
    ASSERT_TRUE(playConversationBackTo(screen));
    EXPECT_EQ(engine::TextureCache::shared().cached("image/bg/default/1.png"), nullptr) << "purged again on the way back";
}

TEST_F(DebugRoomTest, PlayWithNoConversationNumberPushesNothing) {
    DRConversationScene* screen = openConversationScreen();
    ASSERT_NE(screen, nullptr);
    // No digits, zero, one more than the largest 32-bit int, and a number far beyond that range.
    for (const char* text : {"", "0", "2147483648", "99999999999"}) {
        SCOPED_TRACE(text);
        screen->getEditBox()->setText(text);
        ASSERT_TRUE(server->clearRecords());
        tapItem(menuItems(screen).at(0));
        settle();
        EXPECT_EQ(running<DRConversationScene>(), screen);
        EXPECT_TRUE(server->received(ConversationScene::kGetScriptPath).empty());
    }
    // 2147483647 is 2^31 - 1, the largest accepted value; the loop above covers the next one up,
    // which fixes the boundary.
    EXPECT_EQ(DRConversationScene::parseConversationNumber("2147483647"), 2147483647);
    EXPECT_EQ(DRConversationScene::parseConversationNumber("12"), 12);
}

TEST_F(DebugRoomTest, TheDevelopmentEntryOpensAnEmptyScreenThroughTheLoadingAnimation) {
    DebugRoomScene* room = open<DebugRoomScene>(DebugRoomScene::kScreenName);
    ASSERT_NE(room, nullptr);
    touches.tapNode(menuItems(room).at(1));
    // The animation is transient, so it has to be caught before arrive() steps on to the screen
    // behind it.
    EXPECT_TRUE(stepUntil([] { return SwitchScene::_sceneInstance != nullptr; })) << "the loading animation";
    DRTestScene* empty = arrive<DRTestScene>();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->children().size() <= 1u) << "nothing but the margin band";
    shoot("development");
}

}  // namespace
