/*
 * Drives the message box frame by frame and checks the text, labels, motions and end marker it
 * shows. A string is split into characters and markup, then grouped into tokens such as text and
 * waits; untyped text appears at once, while typed text comes out letter by letter as frames pass.
 * A frame here is a thirtieth of a second, so the frame counts follow from the durations: the 0.08
 * s before a run of letters needs three frames and a 0.5 s wait fifteen. Layout checks compare the
 * labels' positions and sizes with one another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryTestSupport.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "story/ConversationPlayerMessage.h"
#include "support/RunningSceneFixture.h"

namespace {

using Segments = std::vector<std::string>;

class MessageTest : public support::RunningSceneFixture {
protected:
    void SetUp() override {
        RunningSceneFixture::SetUp();
        box = ConversationPlayerMessage::create();
        ASSERT_NE(box, nullptr);
        // The layout checks rest on this size: text hangs from the top at y = 84, and the marker
        // sits at (320, 15).
        box->setContentSize({330, 84});
        box->setPosition(220, 0);
        // Motions are kept in firing order as name:label, so hero and joy give hero:joy.
        box->setMotionCallback([this](const std::string& name, const std::string& label) {
            motions.push_back(name + ":" + label);
        });
        scene->addChild(box);
    }

    std::string shown() const { return storytest::shownText(box); }
    std::vector<engine::Label*> labels() const {
        std::vector<engine::Label*> out;
        for (engine::Node* child : box->children()) {
            // Passes over the end marker, which is also a child of the box and would upset the
            // counts.
            if (auto* label = dynamic_cast<engine::Label*>(child)) out.push_back(label);
        }
        return out;
    }
    // A label's position is its top edge and y grows upwards, so the bottom is the height
    // subtracted.
    static float bottomOf(const engine::Label* label) { return label->positionY() - label->contentSize().height; }

    ConversationPlayerMessage* box = nullptr;
    std::vector<std::string> motions;
};

TEST_F(MessageTest, TypingWaitsForItsFirstLetterThenShowsOneAFrameAndPausesAtWaits) {
    box->setString("AB{@wait:0.5}CD", true);
    frames.step(2);  // 0.067 s
    EXPECT_EQ(shown(), "");
    frames.step();  // 0.1 s: past 0.08 s
    EXPECT_EQ(shown(), "A");
    frames.step();
    EXPECT_EQ(shown(), "AB");
    // The pause: 15 frames of 0.5 s, then C waits its own 0.08 s (three frames).
    frames.step(17);
    EXPECT_EQ(shown(), "AB");
    EXPECT_FALSE(box->isOut());
    frames.step();
    EXPECT_EQ(shown(), "ABC");
    EXPECT_FALSE(box->getEndMarker()->isVisible());
    frames.step();
    EXPECT_EQ(shown(), "ABCD");
    EXPECT_TRUE(box->isOut());
    EXPECT_TRUE(box->getEndMarker()->isVisible()) << "the end marker once the message is out";
}

TEST_F(MessageTest, ATapWhileTypingShowsUpToTheNextWaitWhichThenRunsWhole) {
    box->setString("AB{@wait:0.5}CD", true);
    frames.step();
    box->skipUpdate();
    EXPECT_EQ(shown(), "AB");
    // The tokens are AB, the wait and CD, at 0, 1 and 2. The tap finishes token 0 and does not cut
    // into the wait.
    EXPECT_EQ(box->getTokenIndex(), 1u) << "stopped at the wait";
    // Fourteen frames are 0.467 s, still inside the wait; the fifteenth reaches 0.5 s.
    frames.step(14);
    EXPECT_EQ(box->getTokenIndex(), 1u);
    frames.step();
    EXPECT_EQ(box->getTokenIndex(), 2u) << "the wait ran its full 0.5 s";
    box->skipUpdate();
    EXPECT_EQ(shown(), "ABCD");
    EXPECT_TRUE(box->isOut());
}

TEST_F(MessageTest, WithoutTypingEverythingShowsWaitsAreDroppedAndMotionsDoNotFire) {
    box->setString("A{@wait:1}{@motion:hero:joy}B", false);
    EXPECT_EQ(shown(), "AB");
    EXPECT_TRUE(box->isOut());
    // Forty frames outlast the one-second wait in the string, so a motion that was merely delayed
    // would show up here.
    frames.step(40);
    EXPECT_TRUE(motions.empty());

    // Typed, the motion fires when the typing reaches it.
    box->setString("A{@motion:hero:joy}B", true);
    // A appears on the third frame, and the motion is reached on the fourth.
    frames.step(3);
    EXPECT_TRUE(motions.empty());
    frames.step();
    EXPECT_EQ(motions, std::vector<std::string>{"hero:joy"});
}

TEST_F(MessageTest, ColourTokensColourTheFollowingTextUntilTheReset) {
    for (const char* red : {"ff0000", "0xff0000"}) {
        box->setString(std::string("{@color:") + red + "}赤い{@color}白い", false);
        const auto runs = labels();
        ASSERT_EQ(runs.size(), 2u) << red;
        EXPECT_EQ(runs[0]->text(), "赤い");
        EXPECT_EQ(runs[0]->color(), (engine::Color3{255, 0, 0})) << red;
        EXPECT_EQ(runs[1]->color(), engine::Color3::white());
        EXPECT_EQ(runs[0]->positionY(), runs[1]->positionY()) << "one line";
        EXPECT_FLOAT_EQ(runs[1]->positionX(), runs[0]->positionX() + runs[0]->contentSize().width);
    }
}

TEST_F(MessageTest, ASizeTokenEnlargesTheNextWordOnTheSameBottomEdge) {
    box->setString("小さい{@size:40}大きい", false);
    const auto runs = labels();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FLOAT_EQ(runs[0]->fontSize(), 14);  // 28 at the content scale of 2
    EXPECT_FLOAT_EQ(runs[1]->fontSize(), 20);
    EXPECT_GT(runs[1]->contentSize().height, runs[0]->contentSize().height);
    EXPECT_FLOAT_EQ(bottomOf(runs[0]), bottomOf(runs[1]));
    // The tallest label's top is the box's top edge.
    EXPECT_FLOAT_EQ(runs[1]->positionY(), box->contentSize().height);
}

TEST_F(MessageTest, ALineFeedStartsALineFourBelowTheTallestLabel) {
    box->setString("小{@size:40}大\n次", false);
    const auto runs = labels();
    ASSERT_EQ(runs.size(), 3u);
    const float tallest = runs[1]->contentSize().height;
    EXPECT_FLOAT_EQ(runs[2]->positionX(), 0);
    // Both y values are top edges, so the step down is the height of 大 plus 4, whatever the
    // smaller 小 measures.
    EXPECT_FLOAT_EQ(runs[2]->positionY(), runs[1]->positionY() - tallest - 4);
}

TEST_F(MessageTest, SplittingKeepsCharactersWholeAndUnclosedMarkupAsText) {
    EXPECT_EQ(ConversationPlayerMessage::parseString("あい{@wait:1}\nb"), (Segments{"あ", "い", "{@wait:1}", "\n", "b"}));
    EXPECT_EQ(ConversationPlayerMessage::parseString("a{@b"), (Segments{"a", "{", "@", "b"}));
    EXPECT_EQ(ConversationPlayerMessage::parseString("{@"), (Segments{"{", "@"}));
    EXPECT_EQ(ConversationPlayerMessage::parseString("{@}"), (Segments{"{@}"}));
    EXPECT_EQ(ConversationPlayerMessage::parseString("😀"), (Segments{"😀"}));
    // A character cut short by the end of the text is kept as far as it goes.
    EXPECT_EQ(ConversationPlayerMessage::parseString("a\xE3\x81"), (Segments{"a", "\xE3\x81"}));

    box->setString("a{@b", false);
    ASSERT_EQ(labels().size(), 1u);
    EXPECT_EQ(labels()[0]->text(), "a{@b");
    box->setString("あい", true);
    // Two letters from six bytes: letters are counted by character, which typing one a frame
    // depends on.
    EXPECT_EQ(labels()[0]->letterCount(), 2);
}

TEST_F(MessageTest, MalformedTokensAreDroppedOrWaitNoTime) {
    // A wait without a number waits no time; a motion without a label and unknown tokens vanish.
    box->setString("A{@wait}{@wait:x}{@motion:hero}{@bogus}B", true);
    EXPECT_EQ(box->getTokenCount(), 4u) << "A, two waits of no time, B";
    frames.step(4);
    EXPECT_EQ(shown(), "A");
    // Frame 4 went to the first wait; frame 5 goes to the second, and 6 to 8 to the delay before
    // B.
    frames.step(4);
    EXPECT_EQ(shown(), "AB") << "each wait takes one frame, then B its delay";
    EXPECT_TRUE(motions.empty());
    // A size that is not a positive number changes nothing.
    box->setString("a{@size:-3}b", false);
    ASSERT_EQ(labels().size(), 2u);
    EXPECT_FLOAT_EQ(labels()[1]->fontSize(), 14);
}

TEST_F(MessageTest, SpacesArePassedOverNotTakenForTheEnd) {
    box->setString("a b", true);
    frames.step(3);
    EXPECT_EQ(shown(), "a");
    // One frame takes the typing over the space to b; the space itself has nothing to draw and
    // uses up no frame.
    frames.step();
    EXPECT_EQ(shown(), "ab");
    EXPECT_TRUE(box->isOut());
}

TEST_F(MessageTest, AnEmptyTextClearsTheBoxAndHidesTheMarker) {
    box->setString("A", false);
    frames.step();
    EXPECT_TRUE(box->getEndMarker()->isVisible());
    box->setString("", true);
    // The earlier message is dropped at once, before a frame has run.
    EXPECT_EQ(box->getTokenCount(), 0u);
    EXPECT_TRUE(labels().empty());
    frames.step();
    EXPECT_FALSE(box->getEndMarker()->isVisible()) << "no marker without a message";
    EXPECT_EQ(box->getEndMarker()->parent(), box);
}

TEST_F(MessageTest, TheEndMarkerBouncesInPlace) {
    box->setString("A", false);
    const engine::Vec2 rest(box->contentSize().width - 10, 15);
    EXPECT_EQ(box->getEndMarker()->position(), rest);
    // A jump takes 30 frames, one second: the marker is in the air at frame 15 and back down at
    // 30, where half a unit is allowed for rounding.
    frames.step(15);  // half a jump
    EXPECT_GT(box->getEndMarker()->positionY(), rest.y);
    frames.step(15);
    EXPECT_NEAR(box->getEndMarker()->positionY(), rest.y, 0.5f);
    EXPECT_FLOAT_EQ(box->getEndMarker()->positionX(), rest.x);
}

}  // namespace
