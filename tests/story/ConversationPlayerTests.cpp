/*
 * Drives a ConversationPlayer frame by frame and checks which script element the walk stands on,
 * what text shows and how often the end callback has fired. Scripts reach the player through
 * play(), either as packed fixtures or as inline XML wrapped by script(). After that the frame
 * driver and simulated taps move things on, so the exact frame counts are part of what is checked.
 * Choice buttons arrive from a background load, so a test waits for them with waitForChoice()
 * before it taps one.
 */
#include <gtest/gtest.h>

#include <string>

#include "StoryTestSupport.h"
#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/ImageMenuItem.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "story/ConversationPlayer.h"
#include "story/ConversationPlayerLog.h"
#include "story/ConversationPlayerMessage.h"
#include "story/ConversationPlayerSelect.h"
#include "support/Workers.h"
#include "ui/CSLoaderEx.h"
#include "ui/CSPopup.h"

namespace {

using storytest::script;

// Adds the gestures that take several steps to the shared player fixture. The helpers look nodes
// up afresh on each call, because the choice and the skip popup come and go while a script runs.
class ConversationPlayerTest : public storytest::PlayerTest {
protected:
    size_t messageBoxes() const { return engine::Application::shared().messageBoxes().size(); }
    // Gives null while no choice is open, which the tests use to tell whether one is.
    ConversationPlayerSelect* choice() const {
        return player->childByName<ConversationPlayerSelect>("ConversationPlayerSelect");
    }
    engine::Node* frameButton(const std::string& name) const {
        return player->getRootLayer()->childByName("frame")->childByName(name);
    }
    // The skip button, then the popup's own once it has arrived.
    void skip() {
        // A failed ASSERT here leaves only this helper, not the calling test. The 0.6 s let the
        // popup finish opening before its own button is tapped. No frame is stepped after that
        // last tap, so callers can check the state the tap itself leaves.
        touches.tapNode(frameButton("skipButton"));
        ASSERT_NE(player->getSkipPopup(), nullptr);
        frames.stepSeconds(0.6f);
        touches.tapNode(player->getSkipPopup()->searchChild("skipButton"));
    }
    static bool fileExists(const std::string& path) { return engine::FileSystem::shared().fileExists(path); }
    // The choice's buttons arrive with its atlas, loaded in the background, and grow in 0.1 s.
    bool waitForChoice() {
        // The null test comes first because the layer may not exist yet when the polling begins.
        if (!support::waitForWorkers([&] { return choice() && !choice()->getButtons().empty(); })) return false;
        // Twice the 0.1 s the buttons need to grow, so they are at full size when tapped.
        frames.stepSeconds(0.2f);
        return true;
    }
    // Picks a choice and lets the fading choice layer go (it swallows touches until then).
    void pick(size_t index) {
        // at() throws for an index with no button, so call waitForChoice() first.
        touches.tapNode(choice()->getButtons().at(index));
        frames.stepSeconds(0.3f);
    }
};

// A message sets the walk on the element after it as soon as it shows, then holds it there until a
// tap. That is why current() already names "mystery" while the first message is still on screen.
TEST_F(ConversationPlayerTest, APackedFixtureWalksOneElementAFrame) {
    play(storytest::fixtureScript("walk"));
    EXPECT_EQ(current(), "ctrlFadeIn");
    frames.step();
    // A fade of no time ends with the next frame's actions, before that frame's walk.
    EXPECT_EQ(current(), "ctrlFadeIn");
    frames.step();
    EXPECT_EQ(messageText(), "一つ目の話。");
    EXPECT_EQ(player->getNameLabel()->string(), "語り手");
    EXPECT_EQ(current(), "mystery") << "a message moves the walk on and waits there";
    // Had the walk not been held, these thirty frames would have run "mystery" and raised its
    // message box, and the count of one below would no longer belong to the tap.
    frames.step(30);
    EXPECT_EQ(current(), "mystery");
    EXPECT_TRUE(player->isWaitingForTap());

    tapStage();
    frames.step();
    // The unknown element is reported and passed.
    ASSERT_EQ(messageBoxes(), 1u);
    EXPECT_EQ(engine::Application::shared().messageBoxes()[0].text, "Unsupported Command \"mystery\"");
    EXPECT_EQ(engine::Application::shared().messageBoxes()[0].title, "Error");
    EXPECT_EQ(current(), "message");
    frames.step();
    EXPECT_EQ(messageText(), "二つ目の話。");
    EXPECT_EQ(current(), "backgroundStop");
    // Only the message holds the walk. After this tap one frame runs backgroundStop and leaves no
    // current element, and the next frame calls the end.
    tapStage();
    frames.step();
    EXPECT_EQ(current(), "");
    EXPECT_EQ(ends, 0) << "a last command other than a message ends the frame after it";
    frames.step();
    EXPECT_EQ(ends, 1);
    frames.step(10);
    EXPECT_EQ(ends, 1) << "once";
    EXPECT_TRUE(player->hasEnded());
}

TEST_F(ConversationPlayerTest, ALastMessageEndsOnlyAfterTheTapOnItsFinishedText) {
    // The message is the last element, so current() is empty while its text is still typing. An
    // empty current element alone must therefore not end the conversation.
    play(script("<ctrlText/><message>最後の{@wait:1}ことば</message>"));
    frames.step(2);
    EXPECT_EQ(current(), "");
    ASSERT_TRUE(frames.stepUntil([&] { return !shownText().empty(); }, 10));
    EXPECT_EQ(shownText(), "最");
    // This tap only completes the text up to the wait mark. It must not also count as the tap that
    // dismisses the message, so ends is still 0 a frame later.
    tapStage();
    EXPECT_EQ(shownText(), "最後の") << "a tap while typing shows up to the next wait";
    frames.step();
    EXPECT_EQ(ends, 0);
    // Long enough for the {@wait:1} to run out and the last three characters to be typed.
    frames.step(40);
    EXPECT_EQ(shownText(), "最後のことば");
    EXPECT_EQ(ends, 0) << "the finished message waits for its tap";
    tapStage();
    frames.step();
    EXPECT_EQ(ends, 1);
}

TEST_F(ConversationPlayerTest, GarbledShortOrUnparsableScriptsEndAtTheFirstFrameOnce) {
    // The first three texts are handed over without packing. The last two are packed properly, so
    // they unpack and fail only when parsed as XML.
    for (const std::string& text : {std::string("garbage!"), std::string(""), std::string("QUJD"),
                                    storytest::pack("<script><message>open"), storytest::pack("not xml at all")}) {
        // The count is expected to be 1 after every round, which relies on play() starting it
        // again from zero.
        play(text);
        EXPECT_EQ(player->getCurrentElement(), nullptr);
        frames.step();
        EXPECT_EQ(ends, 1) << text;
        frames.step(3);
        EXPECT_EQ(ends, 1) << text;
    }
    // A script with no commands at all ends the same way.
    play(script(""));
    frames.step();
    EXPECT_EQ(ends, 1);
}

TEST_F(ConversationPlayerTest, ChoiceTagsPassSilentlyInsideASelectButNotOutside) {
    play(script("<forest/><message>a</message>"));
    frames.step();
    EXPECT_EQ(messageBoxes(), 1u) << "a tag's name outside a select is an unknown command";

    // Clears the box raised by the first half, so the zero at the end of the test speaks for the
    // choice fixture alone.
    engine::Application::shared().reset();
    play(storytest::fixtureScript("choice"));
    ASSERT_TRUE(stepTo("select"));
    frames.step();
    // The walk already stands on the select, but the message before it still holds it. The tap
    // releases it and the next frame opens the choice.
    tapStage();
    frames.step();
    ASSERT_TRUE(waitForChoice());
    touches.tapNode(choice()->getButtons().at(0));  // the forest
    EXPECT_EQ(current(), "message");
    frames.step();
    EXPECT_EQ(messageText(), "森に入った。");
    // Gives the chosen layer time to fade out, since it would otherwise swallow the tap meant for
    // the message.
    frames.stepSeconds(0.3f);
    tapStage();
    frames.step();
    // Each branch not taken costs one frame: this one passes "town", the next passes "sea", and
    // the one after shows the message behind the select.
    EXPECT_EQ(current(), "sea") << "the town branch passed";
    frames.step();
    EXPECT_EQ(current(), "message");
    frames.step();
    EXPECT_EQ(messageText(), "旅は続く。");
    EXPECT_EQ(messageBoxes(), 0u) << "branches not taken pass without a word";
}

TEST_F(ConversationPlayerTest, TheConversationStartsBlackUnderTheScreenFade) {
    play(storytest::fixtureScript("walk"));
    engine::ColorLayer* black = player->getScreenFadeLayer();
    EXPECT_TRUE(black->isVisible());
    EXPECT_EQ(black->opacity(), 255);
    EXPECT_EQ(black->color(), engine::Color3::black());
    EXPECT_EQ(player->children().back(), black) << "above the stage, the fade layer and the message frame";
    EXPECT_FALSE(player->getFadeLayer()->isVisible());
    frames.step(2);
    EXPECT_FALSE(black->isVisible()) << "the script's fade-in takes it away";
}

TEST_F(ConversationPlayerTest, EveryConversationStartsWithAnEmptyBacklogAndLeavesNone) {
    const std::string log = ConversationPlayerLog::getLogFilePath();
    // A leftover record is written first, so that the missing file after play() proves a removal
    // and not just that nothing had been logged.
    ASSERT_TRUE(ConversationPlayerLog::appendLogData(1, "前", "前の会話"));
    ASSERT_TRUE(fileExists(log));
    play(storytest::fixtureScript("walk"));
    EXPECT_FALSE(fileExists(log)) << "removed when the player starts";
    frames.step(2);
    EXPECT_TRUE(fileExists(log));
    player->removeFromParent();
    // Removal can free the player, so the pointer is dropped before anything else could use it.
    player = nullptr;
    frames.step();
    EXPECT_FALSE(fileExists(log)) << "removed when the player goes";
}

TEST_F(ConversationPlayerTest, SkippingWithNoChoiceAheadEndsAtTheNextFrame) {
    play(storytest::fixtureScript("walk"));
    frames.step(2);
    ASSERT_EQ(current(), "mystery");
    touches.tapNode(frameButton("skipButton"));
    CSPopup* popup = player->getSkipPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(current(), "mystery") << "the popup only asks";
    frames.stepSeconds(0.6f);
    touches.tapNode(popup->searchChild("cancelButton"));
    // The cancelled popup needs this time to close before skip() opens it for the second round.
    frames.stepSeconds(0.6f);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(ends, 0);

    skip();
    EXPECT_EQ(current(), "");
    EXPECT_TRUE(player->isSkipping());
    frames.step();
    EXPECT_EQ(ends, 1);
    // Running "mystery" would have raised a box, so zero boxes shows that the remaining commands
    // were dropped.
    EXPECT_EQ(messageBoxes(), 0u) << "nothing of the rest ran";
}

TEST_F(ConversationPlayerTest, SkippingRunsEverythingUpToTheChoiceInOneFrameAndStopsThere) {
    play(storytest::fixtureScript("skip"));
    ASSERT_TRUE(stepTo("wait"));  // the first message is typing
    frames.step();
    skip();
    frames.step();
    EXPECT_EQ(current(), "select");
    ASSERT_NE(choice(), nullptr) << "the choice is open";
    EXPECT_FALSE(player->isSkipping());
    EXPECT_FALSE(player->getSkipPopup()->isOpen()) << "closed by the choice";
    // Fades ended, messages whole, records written.
    EXPECT_FALSE(player->getScreenFadeLayer()->isVisible());
    EXPECT_FALSE(player->getFadeLayer()->isVisible());
    EXPECT_EQ(shownText(), "選ぶ前の話。");
    std::vector<ConversationPlayerLog::LogData> written;
    ASSERT_TRUE(ConversationPlayerLog::readLogFile(written));
    ASSERT_EQ(written.size(), 2u);

    // Nothing the skip ran moves the walk on from the choice, nor opens it twice.
    frames.step(120);
    EXPECT_EQ(current(), "select");
    EXPECT_EQ(ends, 0);
    size_t choices = 0;
    for (engine::Node* child : player->children()) choices += dynamic_cast<ConversationPlayerSelect*>(child) != nullptr;
    EXPECT_EQ(choices, 1u);

    // After the choice, a skip with no choice ahead (in the branch) ends the conversation.
    ASSERT_TRUE(waitForChoice());
    pick(0);
    EXPECT_EQ(messageText(), "進んだ。");
    frames.stepSeconds(0.5f);  // the skip popup's closing
    skip();
    frames.step();
    EXPECT_EQ(ends, 1);
}

// skip() itself spends 0.6 s on the popup while the first wait is under way. The skip then runs
// the wait again and reaches the select, so a late end of the earlier run must find that its
// element is no longer current.
TEST_F(ConversationPlayerTest, AWaitThatEndsAfterASkipRanItAgainDoesNotMoveTheWalkTwice) {
    play(script("<wait duration=\"1\"/><select name=\"a/b\" tag=\"a/b\"><a><message>a</message></a>"
                "<b><message>b</message></b></select><message>after</message>"));
    frames.step(5);
    ASSERT_EQ(current(), "wait");
    skip();
    frames.step();
    ASSERT_EQ(current(), "select");
    frames.step(40);
    EXPECT_EQ(current(), "select") << "the first wait's end passes by";
}

TEST_F(ConversationPlayerTest, TheBacklogButtonOpensTheBacklogAboveEverything) {
    play(storytest::fixtureScript("walk"));
    frames.step(2);
    touches.tapNode(frameButton("logButton"));
    auto* log = dynamic_cast<ConversationPlayerLog*>(player->children().back());
    ASSERT_NE(log, nullptr);
    ASSERT_EQ(log->getLogData().size(), 1u);
    EXPECT_EQ(log->getLogData()[0].name, "語り手");
    EXPECT_EQ(current(), "mystery") << "the backlog's taps do not reach the message";
}

// Needs a player but no script. A name missing here would show up in a conversation as an
// "Unsupported Command" box, and "mystery" checks that hasCommand() can also say no.
TEST_F(ConversationPlayerTest, TheStageSoundAndMessageCommandsAreRegistered) {
    makePlayer();
    for (const char* name : {"ctrlFadeIn", "ctrlFadeOut", "ctrlSceneBlock", "ctrlText", "background", "backgroundStop",
                             "wait", "clear", "shake", "scale", "fadeIn", "fadeOut", "prevBackground", "prevCharas",
                             "select", "audioPlay", "audioStop", "musicStop", "message"}) {
        EXPECT_TRUE(player->hasCommand(name)) << name;
    }
    EXPECT_FALSE(player->hasCommand("mystery"));
}

}  // namespace
