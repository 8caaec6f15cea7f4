/*
 * Plays small scripts through TutorialService and checks what it does with taps, waits, records,
 * server replies and screens. A test writes its scripts, attaches one, then taps or steps frames
 * and looks at the balloon, the layer and the count. The service walks a script until a command
 * waits; a tap, the time or updateTutorialLayer carries it on, and a finish ends it. Main scripts
 * are chosen by a count that rises with each attach, screen tutorials by a bit still clear in the
 * user's record. Requests go to a local server, so a test has to wait for them before it checks
 * the outcome.
 */
#include <gtest/gtest.h>

#include <string>

#include "TutorialTestSupport.h"
#include "battle/rules/EnemyBattleManager.h"
#include "core/HttpRequestCover.h"
#include "data/user/UserTutorial.h"
#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "engine/KeyEvent.h"
#include "engine/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lib/JSON.h"
#include "support/SceneQuery.h"
#include "support/Workers.h"
#include "core/HttpClientEx.h"
#include "core/SceneBase.h"
#include "tutorial/TutorialArrow.h"
#include "tutorial/TutorialFinger.h"
#include "tutorial/TutorialMaskLayer.h"
#include "tutorial/TutorialMessageBalloon.h"
#include "tutorial/TutorialRewardPopup.h"
#include "tutorial/TutorialService.h"
#include "tutorial/TutorialSkipPopup.h"

namespace {

using tutorialtest::TutorialTest;

// A message that waits for its tap, with a text to tell scripts apart.
std::string message(const std::string& text) { return "<msg><text>" + text + "</text></msg>"; }

// The skip button in the lower right corner, without a goto.
const std::string kSkip = "<skip visible=\"yes\"><position x=\"1070\" y=\"600\"/></skip>";

// Adds ways to ask what the player sees and what the server was sent. Every test starts from the
// base fixture's record, in which the main step is 3, the first set lacks only bit 1 and the
// second holds only bit 2.
class TutorialServiceTest : public TutorialTest {
protected:
    // Gives an empty text when no balloon is up, so a comparison fails with a readable message and
    // does not stop on a null pointer.
    std::string balloonText() const {
        return service()->balloon() ? service()->balloon()->label()->text() : std::string();
    }
    // The service keeps its layer after a finish, so the pointer alone says nothing about what is
    // on screen; the parent does. A test that replaces the screen has to set the fixture's screen
    // as well.
    bool layerOnScreen() const { return service()->tutorialLayer() && service()->tutorialLayer()->parent() == screen; }
    // Taps the skip button as the player would and answers its question with "SkipBtn".
    bool skipFromTheButton() {
        // False means that the button or its question never came up. True says only that the
        // answer was given, not what the skip led to.
        if (!service()->skipButton()) return false;
        touches.tapNode(service()->skipButton());
        CSPopup* popup = openPopup("TutorialSkipPopup");
        if (!popup) return false;
        tapButton(popup, "SkipBtn");
        return true;
    }
    engine::ValueMap sentParams(const std::string& path) {
        std::vector<support::LocalServer::Received> received = server->received(path);
        // Looks at the latest request to that path. When there was none it gives an empty map, as
        // back() must not be called on an empty vector.
        return received.empty() ? engine::ValueMap() : qfn::JSON::decodeObjectFromString(received.back().data);
    }
};

TEST_F(TutorialServiceTest, TheMainChainCountsOnlyScriptsThatAttach) {
    // Missing, then one that does not parse, then one over its budget: nothing attaches.
    EXPECT_FALSE(service()->attachTutorialLayer(screen));
    // Here the text element is closed by its parent's end tag, so the document does not parse.
    paths->writeFile("writable/tutorial/main/1.xml", "<tutorial><msg><text>broken</msg>");
    EXPECT_FALSE(service()->attachTutorialLayer(screen));
    // 300 * 1024 spaces make 307,200 bytes before the surrounding elements. The script is well
    // formed, so only its size can turn it away.
    paths->writeFile("writable/tutorial/main/1.xml", tutorialtest::script(std::string(300 * 1024, ' ')));
    EXPECT_FALSE(service()->attachTutorialLayer(screen));
    // A failed attach must not use up a number. If it did, the script written next as 1 would be
    // passed over and the player would begin with 2.
    EXPECT_EQ(service()->mainCount(), 0);
    EXPECT_EQ(service()->tutorialLayer(), nullptr);

    writeScript("main/1.xml", message("one") + "<finish/>");
    writeScript("main/2.xml", message("two") + "<finish/>");
    EXPECT_TRUE(service()->attachTutorialLayer(screen));
    EXPECT_EQ(service()->mainCount(), 1);
    EXPECT_TRUE(layerOnScreen());
    EXPECT_EQ(balloonText(), "one");
    tap(10, 10);  // reads the message; the finish removes the layer
    EXPECT_FALSE(service()->isActive());
    // No frame is stepped between the tap and this check, so the finish ran within the tap. The
    // layer object itself is still there, ready for the next script.
    EXPECT_EQ(service()->tutorialLayer()->parent(), nullptr);

    EXPECT_TRUE(service()->attachTutorialLayer(screen));
    EXPECT_EQ(service()->mainCount(), 2);
    EXPECT_EQ(balloonText(), "two");
    // A third that is missing leaves the count at 2.
    EXPECT_FALSE(service()->attachTutorialLayer(screen));
    EXPECT_EQ(service()->mainCount(), 2);
}

TEST_F(TutorialServiceTest, AScreenTutorialShowsOnlyWhileItsBitIsClear) {
    writeScript("sub1/1.xml", message("status"));
    writeScript("sub1/2.xml", message("equipment"));
    writeScript("sub2/2.xml", message("key character"));
    writeScript("sub2/4.xml", message("invasion"));
    // The record: every first-set bit but 1, and second-set bit 2.
    EXPECT_FALSE(service()->attachTutorialLayer(screen, TutorialService::kNameRoom, PHPDefine::kSub1TutorialMainEquipment));
    EXPECT_FALSE(service()->attachTutorialLayer(screen, PHPDefine::kSub2TutorialStageSelect1));
    EXPECT_EQ(service()->tutorialLayer(), nullptr);
    // Bit 4 is clear in the second set, while bit 2 was refused there just before. The sets are
    // separate words, so equal bit values in them do not mix.
    EXPECT_TRUE(service()->attachTutorialLayer(screen, PHPDefine::kSub2TutorialStageSelect2));
    EXPECT_EQ(balloonText(), "invasion");
    EXPECT_TRUE(service()->attachTutorialLayer(screen, TutorialService::kNameRoom, PHPDefine::kSub1TutorialMainStatus));
    EXPECT_EQ(balloonText(), "status");
    // Screen tutorials leave the main chain's count where it was.
    EXPECT_EQ(service()->mainCount(), 0);
}

TEST_F(TutorialServiceTest, AMessageWaitsForATapAnywhereUnlessItSkips) {
    writeScript("main/1.xml", message("wait for me") + "<wait/>");
    service()->attachTutorialLayer(screen);
    EXPECT_TRUE(service()->isWaitingForMessageTap());
    tap(500, 300);
    EXPECT_FALSE(service()->isWaitingForMessageTap());
    EXPECT_EQ(screen->taps, 0) << "the message's tap is the tutorial's";
    // Now on the bare wait: a tap neither passes nor moves the walk.
    tap(500, 300);
    EXPECT_EQ(screen->taps, 0);
    EXPECT_TRUE(service()->isActive());

    writeScript("main/2.xml", "<msg skip=\"yes\"><text>go on</text></msg>" + message("second"));
    // Script 1 still stands at its bare wait. Attaching does not need a finished script; the new
    // one takes its place.
    service()->attachTutorialLayer(screen);
    EXPECT_EQ(balloonText(), "second") << "the skipping message went on at once";
    tap(500, 300);
    EXPECT_EQ(screen->taps, 0);
}

// The layer outlives its screens: after the screen that held it is replaced (as the battle skip
// replaces the home screen), the next screen's script still hears the player's taps.
TEST_F(TutorialServiceTest, TheLayerHearsTapsOnTheScreensAfterTheOneThatHeldItWent) {
    writeScript("main/1.xml", message("on the first screen") + "<touch/>");
    service()->attachTutorialLayer(screen);
    // Reads the message and leaves the script at its touch, so the layer goes through the change
    // of scene in the middle of a script.
    tap(500, 300);
    ASSERT_FALSE(service()->isWaitingForMessageTap());
    engine::Scene* next = engine::Scene::create();
    auto* nextScreen = tutorialtest::TestScreen::create();
    next->addChild(nextScreen);
    engine::Director::shared().replaceScene(next);
    // The replacement takes effect as frames run, which is why the running scene is checked before
    // going on.
    frames.step(3);
    ASSERT_EQ(engine::Director::shared().runningScene(), next);
    // The helpers compare with the fixture's screen, so it has to follow the scene that is running
    // now.
    screen = nextScreen;

    writeScript("main/2.xml", message("on the next screen") + "<wait/>");
    ASSERT_TRUE(service()->attachTutorialLayer(nextScreen));
    EXPECT_TRUE(service()->isWaitingForMessageTap());
    tap(500, 300);
    EXPECT_FALSE(service()->isWaitingForMessageTap()) << "the tap read the message";
    EXPECT_EQ(nextScreen->taps, 0) << "and the tutorial kept it";

    // The same for a layer moved onto a node of a screen that came after.
    writeScript("main/3.xml", message("moved") + "<wait/>" + message("after the move"));
    ASSERT_TRUE(service()->attachTutorialLayer(nextScreen));
    // Takes the script past its message to the wait, the place from which the move below lets it
    // go on.
    tap(500, 300);
    engine::Scene* third = engine::Scene::create();
    auto* thirdScreen = tutorialtest::TestScreen::create();
    third->addChild(thirdScreen);
    engine::Director::shared().replaceScene(third);
    frames.step(3);
    screen = thirdScreen;
    // One call does two things: it puts the layer under the new screen and carries the script past
    // its wait, which brings up the second message. Nothing is attached again, so the count and
    // the script stay the same.
    ASSERT_TRUE(service()->updateTutorialLayer(thirdScreen));
    EXPECT_EQ(balloonText(), "after the move");
    tap(500, 300);
    EXPECT_FALSE(service()->isWaitingForMessageTap());
}

TEST_F(TutorialServiceTest, ATouchWaitLetsTapsThroughItsRectangleOnly) {
    // Pixels at scale 2 from the top-left: the points x 50 to 150, y 245 to 295 (y up).
    writeScript("main/1.xml", "<touch><rect x=\"100\" y=\"50\" w=\"200\" h=\"100\"/></touch>" + message("after") +
                                  "<touch/>" + message("end"));
    service()->attachTutorialLayer(screen);
    EXPECT_TRUE(service()->isTouchWait());
    // The first tap is 10 left of the hole and the second 5 below it, so each fails on one axis
    // only.
    tap(40, 270);
    tap(100, 240);
    EXPECT_EQ(screen->taps, 0) << "outside the rectangle the tutorial swallows the tap";
    tap(100, 270);
    // The tap goes through but does not move the script by itself. A screen that forgets to call
    // updateTutorialLayer from its handler would leave the tutorial at this touch.
    EXPECT_EQ(screen->taps, 1);
    // The screen's handler continues the script.
    EXPECT_TRUE(service()->updateTutorialLayer());
    EXPECT_EQ(balloonText(), "after");
    tap(5, 5);  // reads the message; the bare touch waits anywhere
    // Of the two equal taps the first is swallowed by the message and the second reaches the
    // screen, so the count goes from 1 to 2. The bare touch still waits after that, and the tap in
    // the far corner makes it 3.
    tap(5, 5);
    EXPECT_EQ(screen->taps, 2);
    tap(560, 310);
    EXPECT_EQ(screen->taps, 3);
}

TEST_F(TutorialServiceTest, ATimedWaitSwallowsTapsThenGoesOnByItself) {
    writeScript("main/1.xml", "<wait second=\"1.5\"/>" + message("later") + "<wait/>" + message("last"));
    service()->attachTutorialLayer(screen);
    EXPECT_TRUE(service()->isTimedWait());
    // 1.4 of the 1.5 seconds: the tap comes while the wait still runs and must not shorten it.
    // With the next 0.2 the total is 1.6, just past the end.
    frames.stepSeconds(1.4f);
    tap(100, 100);
    EXPECT_EQ(screen->taps, 0);
    EXPECT_EQ(service()->balloon(), nullptr);
    frames.stepSeconds(0.2f);
    EXPECT_FALSE(service()->isTimedWait());
    EXPECT_EQ(balloonText(), "later");

    // Without a time the walk waits for the screen.
    tap(100, 100);
    frames.stepSeconds(3);
    // The text alone cannot show that the message was read, as the balloon stays up with it. What
    // counts is that three seconds change nothing, and that only the call below moves on.
    EXPECT_EQ(balloonText(), "later");
    EXPECT_TRUE(service()->updateTutorialLayer());
    EXPECT_EQ(balloonText(), "last");
}

TEST_F(TutorialServiceTest, FinishingScript21LoadsScript22OnTheSameScreenLater) {
    // Each message is its script's number, so the balloon tells which script is loaded.
    for (int n = 1; n <= 22; ++n) writeScript("main/" + std::to_string(n) + ".xml", message(std::to_string(n)) + "<finish/>");
    // To the count of 20, then script 21.
    for (int n = 1; n <= 20; ++n) {
        ASSERT_TRUE(service()->attachTutorialLayer(screen));
        // One tap reads the message and runs the finish behind it, so each round attaches and
        // completes one script.
        tap(5, 5);
    }
    ASSERT_EQ(service()->mainCount(), 20);
    ASSERT_TRUE(service()->attachTutorialLayer(screen));
    EXPECT_EQ(balloonText(), "21");
    tap(5, 5);
    EXPECT_TRUE(layerOnScreen()) << "handed over on the main thread later, not inside the command";
    // The hand-over to script 22 runs in this frame. Between the tap and here the layer is still
    // up, although its script has finished.
    frames.step();
    EXPECT_EQ(service()->mainCount(), 22);
    EXPECT_TRUE(layerOnScreen());
    EXPECT_EQ(balloonText(), "22");
    EXPECT_TRUE(service()->isActive());
    tap(5, 5);
    frames.step();
    EXPECT_FALSE(layerOnScreen()) << "any other count only removes the layer";
    EXPECT_EQ(service()->mainCount(), 22);
}

TEST_F(TutorialServiceTest, AHandOverWhoseScreenWentAttachesNothing) {
    writeScript("main/21.xml", message("21") + "<finish/>");
    writeScript("main/22.xml", message("22"));
    // These have no message, so each attach in the next line runs straight to its finish and needs
    // no tap.
    for (int n = 1; n <= 20; ++n) writeScript("main/" + std::to_string(n) + ".xml", "<finish/>");
    for (int n = 1; n <= 20; ++n) ASSERT_TRUE(service()->attachTutorialLayer(screen));
    ASSERT_TRUE(service()->attachTutorialLayer(screen));
    tap(5, 5);  // script 21 finishes; its hand-over waits for the next frame
    service()->tutorialLayer()->removeFromParent();  // the screen goes first
    frames.step();
    // Script 22 exists and would attach if the hand-over went on without looking at the layer's
    // parent. A count of 21 shows that it did not even begin.
    EXPECT_EQ(service()->mainCount(), 21);
    EXPECT_EQ(service()->tutorialLayer()->parent(), nullptr);
}

TEST_F(TutorialServiceTest, ClearingTheLastScreenTutorialOpensTheRewardPopup) {
    writeScript("sub1/1.xml", message("status") + "<finish/>");
    // Bit 1 is the only one clear in the record's first set, so this script completes the set,
    // which is the condition for the reward.
    ASSERT_TRUE(service()->attachTutorialLayer(screen, TutorialService::kNameRoom, PHPDefine::kSub1TutorialMainStatus));
    tap(5, 5);
    ASSERT_TRUE(waitForRequests());
    EXPECT_EQ(sentParams(UserTutorial::kClearSub1Path)["f"].asInt(), 1);
    // Twenty-four bits are in use: (1 << 24) - 1 is 16777215. The request carried only the bit 1
    // just cleared.
    EXPECT_EQ(UserTutorial::getOrCreate()->getValue()->sub1_flags, (1 << 24) - 1) << "the account's word, every bit set";
    CSPopup* popup = openPopup("TutorialRewardPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(layerOnScreen()) << "the layer stays until the popup closes";
    auto* name = dynamic_cast<engine::ui::Text*>(popup->searchChild("Popup.Name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->string(), TutorialService::readRewardName(TutorialService::kNameRoom));
    EXPECT_FALSE(name->string().empty());
    // The layer goes only after the popup has closed, and closing takes time, hence the second of
    // frames before the last check.
    tapButton(popup, "CloseBtn");
    frames.stepSeconds(1);
    EXPECT_FALSE(layerOnScreen());
}

TEST_F(TutorialServiceTest, ClearingAScreenTutorialWithOthersLeftOnlyRemovesTheLayer) {
    // The usual record already holds bit 8 of the first set, which would keep this script from
    // attaching. With empty flags it attaches, and clearing it leaves the set incomplete.
    setRecord(3, 0, 0);
    writeScript("sub1/8.xml", message("esoteric") + "<finish/>");
    writeScript("sub2/8.xml", message("area") + "<finish/>");
    ASSERT_TRUE(service()->attachTutorialLayer(screen, TutorialService::kNameRoom, PHPDefine::kSub1TutorialEsoteric));
    tap(5, 5);
    ASSERT_TRUE(waitForRequests());
    // The absence of a popup proves little right after the reply, so some frames pass in which it
    // could have opened.
    frames.step(30);
    EXPECT_FALSE(layerOnScreen());
    EXPECT_EQ(support::SceneQuery::find("TutorialRewardPopup"), nullptr);

    ASSERT_TRUE(service()->attachTutorialLayer(screen, PHPDefine::kSub2TutorialAreaSelect));
    // The second set has no reward to wait for, so the layer leaves within the tap, before the
    // server has answered. The first set's layer has to stay for the reply.
    tap(5, 5);
    EXPECT_FALSE(layerOnScreen()) << "the second set removes the layer at once";
    ASSERT_TRUE(waitForRequests());
    EXPECT_EQ(sentParams(UserTutorial::kClearSub2Path)["f"].asInt(), 8);
    // The flags form a word of bits: 2 | 8 is 10, and not just the 8 that was sent.
    EXPECT_EQ(UserTutorial::getOrCreate()->getValue()->sub2_flags, 2 | 8);
}

TEST_F(TutorialServiceTest, AClearReplyForAReplacedScriptLeavesTheNewOneAlone) {
    writeScript("sub1/1.xml", message("status") + "<finish/>");
    writeScript("main/1.xml", message("main"));
    ASSERT_TRUE(service()->attachTutorialLayer(screen, TutorialService::kNameRoom, PHPDefine::kSub1TutorialMainStatus));
    tap(5, 5);  // finished: the clear request is on its way
    // Attached before the reply is in. The reply completes the first set, which would open the
    // reward popup and later take the layer away if the service did not notice that another script
    // is running.
    ASSERT_TRUE(service()->attachTutorialLayer(screen));
    ASSERT_TRUE(waitForRequests());
    frames.step(30);
    EXPECT_TRUE(layerOnScreen());
    EXPECT_EQ(balloonText(), "main");
    EXPECT_EQ(support::SceneQuery::find("TutorialRewardPopup"), nullptr);
}

// An empty goto within the skip element turns the button into a jump: the script goes on after the
// goto on its top level. The wait and the second lesson in between are passed over, and the
// tutorial stays active.
TEST_F(TutorialServiceTest, TheSkipButtonWithAGotoJumpsPastTheMarker) {
    writeScript("main/1.xml", "<skip visible=\"yes\"><goto/><position x=\"1070\" y=\"600\"/></skip>" + message("lesson") +
                                  "<wait/>" + message("more lesson") + "<goto/>" + message("after the lesson"));
    service()->attachTutorialLayer(screen);
    ASSERT_NE(service()->skipButton(), nullptr);
    EXPECT_TRUE(service()->skipButton()->isVisible());
    ASSERT_TRUE(skipFromTheButton());
    EXPECT_EQ(balloonText(), "after the lesson");
    frames.stepSeconds(1);
    EXPECT_EQ(support::SceneQuery::find("TutorialSkipPopup"), nullptr);
    EXPECT_TRUE(service()->isActive());
}

TEST_F(TutorialServiceTest, TheSkipButtonWithoutAGotoGoesByTheMainStep) {
    writeScript("main/1.xml", kSkip + message("lesson"));
    struct Case {
        int step;
        const char* screen;  // "" when nothing follows
    };
    // Step 5 leads to the summoning screen and 6 to the home screen. From 7 on the skip just ends
    // the tutorial, with 9 showing that this is not tied to a single value.
    const Case cases[] = {{5, "gacha"}, {6, "home"}, {7, ""}, {9, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        frames.stepSeconds(1);  // the last case's taps are long past
        // A new instance starts at a count of 0, so each case loads the same script 1.
        TutorialService::destroyInstance();
        screens.calls.clear();
        // A static flag outlives the service's instance, so each case sets it anew.
        SceneBase::_sceneReplaceScene = true;
        setRecord(c.step, 0, 0);
        service()->attachTutorialLayer(screen);
        ASSERT_TRUE(skipFromTheButton());
        EXPECT_FALSE(service()->isActive());
        // The text "" begins with its terminating zero and so counts as false here.
        if (*c.screen) {
            ASSERT_EQ(screens.calls.size(), 1u);
            EXPECT_EQ(screens.calls[0].screen, c.screen);
            if (std::string(c.screen) == "home") {
                EXPECT_EQ(screens.calls[0].args.at("view").asInt(), 3) << "the main view";
            }
        } else {
            EXPECT_TRUE(screens.calls.empty());
        }
        // Asking the server to skip the battles belongs to an earlier step, as the next test shows
        // from step 3. From 5 on nothing is sent to that path.
        EXPECT_TRUE(server->received(UserTutorial::kSkipBattlePath).empty());
    }
}

TEST_F(TutorialServiceTest, SkippingTheBattlesAsksTheServerUnderACoverThenGoesHome) {
    // A suspended battle on disk that the skip must not leave behind.
    ASSERT_TRUE(engine::FileSystem::shared().createDirectory("battle"));
    const std::string suspended = EnemyBattleManager::getSuspendedDataPath();
    ASSERT_FALSE(suspended.empty());
    ASSERT_TRUE(engine::FileSystem::shared().writeText(suspended, "x"));
    // With the manager's instance gone, the suspended battle exists only as the file, as it does
    // after a restart.
    EnemyBattleManager::destroyInstance();
    writeScript("main/1.xml", kSkip + message("lesson"));
    service()->attachTutorialLayer(screen);
    ASSERT_TRUE(skipFromTheButton());
    // Looked for before the wait, because the cover belongs to the request under way. The search
    // starts at the tutorial layer, so a cover elsewhere in the scene would not count.
    const auto covers = support::SceneQuery::findAll(
        [](engine::Node* n) { return dynamic_cast<HttpRequestCover*>(n) != nullptr; }, service()->tutorialLayer());
    EXPECT_EQ(covers.size(), 1u);
    ASSERT_TRUE(waitForRequests());
    frames.step();
    EXPECT_EQ(server->received(UserTutorial::kSkipBattlePath).size(), 1u);
    EXPECT_EQ(UserTutorial::getOrCreate()->getValue()->main_step, 5) << "raised by the server";
    // The count goes straight from 1 to 21, so the home screen's next attach takes script 22. Only
    // the server's answer brings this about; the next test shows the count staying at 1 when the
    // answer fails.
    EXPECT_EQ(service()->mainCount(), 21);
    EXPECT_FALSE(engine::FileSystem::shared().fileExists(suspended));
    ASSERT_EQ(screens.count("home"), 1);
    EXPECT_EQ(screens.calls[0].args.at("view").asInt(), 3);
}

TEST_F(TutorialServiceTest, AGivenUpSkipLeavesThePlayerInTheTutorial) {
    // A reply without the step it answers with is given up (the unexpected-error popup).
    ASSERT_TRUE(server->script(UserTutorial::kSkipBattlePath, R"([{"result": {"game_money": 1}}])"));
    writeScript("main/1.xml", kSkip + message("lesson"));
    service()->attachTutorialLayer(screen);
    ASSERT_TRUE(skipFromTheButton());
    // Waits until the client is no longer busy; what ends this request is an error and not a
    // usable answer.
    ASSERT_TRUE(support::waitForWorkers(
        [] { return HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateBusy; }));
    frames.stepSeconds(1);
    EXPECT_NE(support::SceneQuery::find("UnexpectedErrorPopup"), nullptr);
    EXPECT_EQ(support::SceneQuery::find("TutorialSkipPopup"), nullptr) << "the question closed";
    EXPECT_EQ(service()->mainCount(), 1);
    // Step and count have to stay together. Were the count raised here, the player would miss
    // scripts that the server still expects of step 3.
    EXPECT_EQ(UserTutorial::getOrCreate()->getValue()->main_step, 3);
    EXPECT_TRUE(screens.calls.empty());
    EXPECT_TRUE(service()->isActive()) << "the tutorial goes on where it was";
    EXPECT_TRUE(layerOnScreen());
}

TEST_F(TutorialServiceTest, TheSkipToFunctionsOnlyRaiseTheCount) {
    struct Case {
        void (TutorialService::*skip)();
        int from;
        int to;
    };
    // Each function appears twice: once below its target, where it raises the count, and once at
    // or above it, where it must not lower it. For example, skipToBattle1 turns 3 into 5 and
    // leaves 7 as it is.
    const Case cases[] = {
        {&TutorialService::skipToBattle1, 3, 5},        {&TutorialService::skipToBattle1, 7, 7},
        {&TutorialService::skipToSelectQuest2, 10, 11}, {&TutorialService::skipToSelectQuest2, 11, 11},
        {&TutorialService::skipToBattle2, 13, 14},      {&TutorialService::skipToBattle2, 15, 15},
        {&TutorialService::skipToHomeTutorial, 20, 21}, {&TutorialService::skipToHomeTutorial, 25, 25},
        {&TutorialService::skipToGacha, 21, 22},        {&TutorialService::skipToGacha, 23, 23},
    };
    for (const Case& c : cases) {
        TutorialService::destroyInstance();
        // Up to the starting count through the chain's own means.
        writeScript("main/1.xml", "<finish/>");
        // Writes and attaches one script at a time until the count is reached; each is a bare
        // finish and needs no tap. No frame is stepped, because script 21's hand-over would then
        // run and could raise the count by one more.
        while (service()->mainCount() < c.from) {
            const int before = service()->mainCount();
            writeScript("main/" + std::to_string(before + 1) + ".xml", "<finish/>");
            ASSERT_TRUE(service()->attachTutorialLayer(screen));
        }
        (service()->*c.skip)();
        EXPECT_EQ(service()->mainCount(), c.to) << "from " << c.from;
    }
}

TEST_F(TutorialServiceTest, ANewScriptReusesTheLayerAndClearsWhatTheLastShowed) {
    writeScript("main/1.xml", "<mask><rect x=\"100\" y=\"50\" w=\"200\" h=\"100\"/></mask>" + message("first") +
                                  "<finger><position x=\"200\" y=\"200\"/></finger><arrow direction=\"left\"/>"
                                  "<skip visible=\"yes\"/><wait/>");
    writeScript("main/2.xml", "<wait/>");
    service()->attachTutorialLayer(screen);
    // The finger, the arrow and the skip button come after the message, so the tap is needed
    // before there is anything to clear.
    tap(5, 5);
    engine::Layer* layer = service()->tutorialLayer();
    TutorialMaskLayer* mask = service()->maskLayer();
    ASSERT_NE(service()->finger(), nullptr);
    ASSERT_NE(service()->arrow(), nullptr);
    ASSERT_NE(service()->skipButton(), nullptr);
    // An area 320 high has its top panel at 320 when nothing is covered. With this hole it hangs
    // down to 295.
    EXPECT_LT(mask->topPanel()->position().y, 320) << "darkening";

    service()->attachTutorialLayer(screen);
    // The same pointers, so the layer and its mask are kept and only the other children go.
    // Whoever holds the finger, the arrow or the balloon across an attach would hold something
    // that has been removed.
    EXPECT_EQ(service()->tutorialLayer(), layer);
    EXPECT_EQ(service()->maskLayer(), mask);
    EXPECT_EQ(layer->children().size(), 1u) << "only the mask stays";
    EXPECT_EQ(service()->balloon(), nullptr);
    EXPECT_EQ(service()->finger(), nullptr);
    EXPECT_EQ(service()->arrow(), nullptr);
    EXPECT_EQ(service()->skipButton(), nullptr);
    EXPECT_EQ(mask->topPanel()->position().y, 320) << "darkening nothing";
    // With the top panel at 320 and the bottom one at 0, both lie just outside the area.
    EXPECT_EQ(mask->bottomPanel()->position().y, 0);
}

TEST_F(TutorialServiceTest, TheBackKeyDoesNotReachTheScreenWhileAScriptIsAttached) {
    // Pressed once without a script to show that the key does reach the screen. Otherwise the
    // unchanged 1 at the end would prove nothing.
    touches.back();
    EXPECT_EQ(screen->backKeys, 1);
    writeScript("main/1.xml", "<wait/>");
    service()->attachTutorialLayer(screen);
    touches.back();
    EXPECT_EQ(screen->backKeys, 1);
}

TEST_F(TutorialServiceTest, TheLayerMovesOntoAnotherNodeAndGoesOn) {
    writeScript("main/1.xml", "<wait/>" + message("on the popup"));
    // Without a script there is nothing to move, and the call reports it by false.
    EXPECT_FALSE(service()->updateTutorialLayer(screen)) << "no script yet";
    service()->attachTutorialLayer(screen);
    auto* other = engine::Layer::create();
    scene->addChild(other);
    // The new parent is a sibling of the screen and not below it. The same call also ends the
    // wait, so the message is already up.
    EXPECT_TRUE(service()->updateTutorialLayer(other));
    EXPECT_EQ(service()->tutorialLayer()->parent(), other);
    EXPECT_EQ(balloonText(), "on the popup");
    // Moved without cleanup: its listener still swallows taps.
    tap(100, 100);
    EXPECT_EQ(screen->taps, 0);
}

TEST_F(TutorialServiceTest, DestroyingTheServiceTakesTheLayerOffItsScreen) {
    writeScript("main/1.xml", "<wait/>");
    service()->attachTutorialLayer(screen);
    EXPECT_TRUE(TutorialService::hasInstance());
    TutorialService::destroyInstance();
    EXPECT_FALSE(TutorialService::hasInstance());
    // The layer was the screen's only child, so an empty list means that it went with the service.
    EXPECT_TRUE(screen->children().empty());
    // getInstance creates a new service, whose count starts at 0 and does not take over the 1
    // reached before.
    EXPECT_EQ(TutorialService::getInstance()->mainCount(), 0);
}

TEST_F(TutorialServiceTest, UnknownElementsPassSilently) {
    // One unknown element is bare and one has an attribute; neither stops the walk nor waits for a
    // tap, so the message behind them is up right after the attach.
    writeScript("main/1.xml", "<sing/><dance volume=\"9\"/>" + message("still here"));
    service()->attachTutorialLayer(screen);
    EXPECT_EQ(balloonText(), "still here");
}

TEST_F(TutorialServiceTest, RewardNamesComeFromTheNamesFile) {
    // A name without an entry gives an empty text and no error.
    EXPECT_EQ(TutorialService::readRewardName("nobody"), "");
    EXPECT_FALSE(TutorialService::readRewardName(TutorialService::kNameMain).empty());
    // Once this file exists in the writable folder it is the one that is read, even when empty.
    // The names that were found before do not show through.
    paths->writeFile("writable/tutorial/name.plist", "");
    EXPECT_EQ(TutorialService::readRewardName(TutorialService::kNameMain), "") << "an empty file names nothing";
    paths->writeFile("writable/tutorial/name.plist",
                     "<plist><dict><key>land</key><string>地図のほうび</string></dict></plist>");
    // The file written last counts, so the names are read again at each call and not kept from the
    // first.
    EXPECT_EQ(TutorialService::readRewardName(TutorialService::kNameLand), "地図のほうび");
}

}  // namespace
