/*
 * Plays the flash popups frame by frame and counts how often their end callback runs, since ending
 * exactly once is the main promise under test. The first fixture writes a small one-second
 * animation into the writable folder and uses it for plain popups, which dim the screen, play, and
 * end by themselves or at a tap. The second opens reward popups, which show one reward at a time
 * and wait for a touch callback before each step forward. Taps are sent between frames, so a test
 * decides whether a tap falls before or after the popup is ready.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/Label.h"
#include "support/SceneQuery.h"
#include "ui/FlashRewardBase.h"
#include "ui/LWFNodeEx.h"
#include "ui/LabelEx.h"
#include "ui/ModalLayer.h"
#include "ui/UIFlashBase.h"
#include "ui/UIFlashBaseEx.h"
#include "UiFixture.h"

namespace {

// Plays 30 frames once and stops.
constexpr const char* kOnce = R"({"version": 1, "stage": [284, 160], "fps": 30,
  "root": {"frames": 30, "stop": [30]}})";

class FlashPopupTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The popups ask for "flash/lwf/once/once.lwf" without the writable folder, so the file
        // has to lie under the same relative path there.
        paths.writeFile("writable/flash/lwf/once/once.lwf", kOnce);
    }
    // Makes an end callback that counts its calls in the fixture. It captures this, so it is valid
    // only while the fixture lives, and it expects a null sender.
    UIFlashBase::EndCallback counter() {
        return [this](engine::RefCounted* sender) {
            EXPECT_EQ(sender, nullptr);
            ++ends;
        };
    }
    int ends = 0;
};

// Supplies its file through getSamFilePath instead of a create argument. Popups made this way
// start with the skip flag on, which the skip test relies on.
class OncePopup : public UIFlashBaseEx<OncePopup> {
public:
    std::string getSamFilePath() const override { return "flash/lwf/once/once.lwf"; }
};

TEST_F(FlashPopupTest, PlaysFittedToTheScreenAndEndsWhenTheRootStops) {
    // The handle keeps the popup alive after it has removed itself from the scene, so its parent
    // can still be read at the end.
    engine::Handle<UIFlashBase> popup(UIFlashBase::create("flash/lwf/once/once.lwf", counter(), false));
    ASSERT_NE(popup.get(), nullptr);
    scene->addChild(popup.get());
    ASSERT_NE(popup->animation(), nullptr);
    // The 284 by 160 stage is shown at twice its size, 568 by 320, and centred at (284, 160).
    EXPECT_EQ(popup->animation()->getLwfContentSize(), engine::Size(568, 320));
    EXPECT_EQ(popup->animation()->position(), engine::Vec2(284, 160));
    EXPECT_FALSE(popup->animation()->isVisible());
    frames.step(3);
    EXPECT_EQ(popup->animation()->player()->rootMovie()->currentFrame(), 1);  // held still while dimming
    frames.stepSeconds(0.3f);
    EXPECT_TRUE(popup->animation()->isVisible());
    EXPECT_EQ(popup->mask()->opacity(), UIFlashBase::kDimOpacity);
    touches.tap(100, 100);  // no skip: the tap changes nothing
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(frames.stepUntil([&] { return ends > 0; }, 60));
    EXPECT_EQ(popup->parent(), nullptr);
    // Ten more frames give a second call the chance to show up before the count is checked.
    frames.step(10);
    EXPECT_EQ(ends, 1);
}

TEST_F(FlashPopupTest, WithoutAutoRemoveTheEndRepeatsWhileTheRootStaysStopped) {
    auto* popup = UIFlashBase::create("flash/lwf/once/once.lwf", counter(), false);
    popup->setAutoRemove(false);
    scene->addChild(popup);
    ASSERT_TRUE(frames.stepUntil([&] { return ends > 0; }, 90));
    frames.step(3);
    // The root stays stopped and the popup stays in the scene, so the end is reported again in
    // each frame: 1 from the wait above plus 3 steps makes 4.
    EXPECT_EQ(ends, 4);
    EXPECT_EQ(popup->parent(), scene);
}

TEST_F(FlashPopupTest, SkipFlagEndsAtATapAndTheTouchCallbackStillRuns) {
    engine::Handle<OncePopup> popup(OncePopup::create(counter()));
    ASSERT_NE(popup.get(), nullptr);
    EXPECT_TRUE(popup->getSkipFlg());
    int touched = 0;
    popup->setOnTouchEnded([&] { ++touched; });
    scene->addChild(popup.get());
    frames.stepSeconds(0.4f);
    touches.tap(10, 10);
    // No frame is stepped after the tap, so both the end and the touch callback must have run
    // within the tap itself.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(popup->parent(), nullptr);
    // 60 frames are more than the 30 of the animation, so an end by playing out would show here as
    // a second call.
    frames.step(60);
    EXPECT_EQ(ends, 1);
}

TEST_F(FlashPopupTest, MissingFileShowsThePlaceholderForFiveSeconds) {
    auto* popup = UIFlashBase::create("flash/lwf/none/none.lwf", counter(), false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->animation(), nullptr);
    // The popup leaves the scene when it ends, and the label is its child. The extra reference
    // keeps both readable until release.
    popup->retain();
    scene->addChild(popup);
    frames.stepSeconds(0.25f);
    frames.step();
    auto* label = dynamic_cast<engine::Label*>(popup->childByName("Placeholder"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), UIFlashBase::kPlaceholderText);
    // The label crosses 568 points in 150 frames, about 3.8 a frame, and may have moved for up to
    // two frames by now.
    EXPECT_NEAR(label->position().x, 568, 568 / 150.0f * 2);
    frames.stepSeconds(4.8f);
    EXPECT_EQ(ends, 0);
    // About 0.2 s of the 5 s remain, which is roughly 568 * 0.2 / 5 = 23 points from the left end.
    EXPECT_LT(label->position().x, 30);
    frames.stepSeconds(0.3f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(popup->parent(), nullptr);
    EXPECT_FLOAT_EQ(label->position().x, 0);
    popup->release();
}

class RewardPopupTest : public uitest::UiFixture {
protected:
    // Opens the popup through addParent instead of addChild, because the title label becomes a
    // child of the scene itself and not of the popup.
    FlashRewardBase* open(const std::string& rewards) {
        auto* popup = FlashRewardBase::create(0, "ミッション達成", rewards, [this](engine::RefCounted*) { ++ends; });
        EXPECT_NE(popup, nullptr);
        popup->addParent(scene);
        return popup;
    }
    lwf::Player* player(FlashRewardBase* popup) { return popup->animation()->player(); }
    // The popup sets its touch callback when it is ready for a tap and drops it when the tap is
    // taken, so a present callback marks the moment to tap.
    bool waitForTouch(FlashRewardBase* popup) {
        return frames.stepUntil([&] { return static_cast<bool>(popup->getOnTouchEnded()); }, 200);
    }
    int ends = 0;
};

TEST_F(RewardPopupTest, TwoRewardsTakeExactlyTwoTapsAndEndOnce) {
    // The maker is static and shared by all reward popups; it is cleared at the end of this test
    // so that later tests get no item names from it.
    FlashRewardBase::setItemLayoutMaker([](const std::string& item) {
        return FlashRewardBase::ItemLayout{"品 " + item, "image/item/" + item + ".png"};
    });
    FlashRewardBase* popup = open("1:10:3,2:20:1");
    ASSERT_NE(popup->animation(), nullptr);
    EXPECT_EQ(popup->titleLabel()->parent(), scene);
    EXPECT_EQ(popup->itemNameLabel()->text(), "品 1:10:3");
    EXPECT_EQ(popup->animation()->imageMap().at(FlashRewardBase::kIconTexture), "image/item/1:10:3.png");
    // The list holds the rewards still to come: of the two in the text, the first has already been
    // taken out and is on show.
    EXPECT_EQ(popup->rewards().size(), 1u);

    // Taps before the loop end mean nothing.
    frames.stepSeconds(0.5f);
    touches.tap(100, 100);
    EXPECT_EQ(popup->rewards().size(), 1u);
    EXPECT_EQ(popup->titleLabel()->opacity(), 255);  // faded in at "mission_name_in"

    ASSERT_TRUE(waitForTouch(popup));
    touches.tap(100, 100);
    touches.tap(100, 100);  // a second tap at once advances nothing more
    EXPECT_FALSE(popup->getOnTouchEnded());
    ASSERT_TRUE(waitForTouch(popup));
    // The second reward is now on show and none is left, which also sets "next" to "non".
    EXPECT_TRUE(popup->rewards().empty());
    EXPECT_EQ(popup->itemNameLabel()->text(), "品 2:20:1");
    EXPECT_EQ(popup->animation()->getCurrentLabel("next"), "non");
    EXPECT_EQ(ends, 0);

    // This is the second tap that counts. It blanks the item name and sends the root to "end0",
    // but the end callback waits until that part has played.
    touches.tap(100, 100);
    EXPECT_EQ(popup->itemNameLabel()->text(), "");
    EXPECT_EQ(popup->animation()->getCurrentLabel(LWFNodeEx::kRoot), "end0");
    ASSERT_TRUE(frames.stepUntil([&] { return ends > 0; }, 200));
    frames.step(30);
    touches.tap(100, 100);
    EXPECT_EQ(ends, 1);
    FlashRewardBase::setItemLayoutMaker({});
    // The popup and both labels are gone from the screen.
    EXPECT_TRUE(support::SceneQuery::findAll([](engine::Node* n) {
                    // Labels are searched for as well, because the title hangs on the scene and
                    // does not go away merely by removing the popup.
                    return dynamic_cast<FlashRewardBase*>(n) || dynamic_cast<LabelEx*>(n);
                }, scene).empty());
}

// A request sent while the animation plays may fail: its error popup, raised above the animation,
// takes its taps; the animation keeps every tap from the screen below it.
TEST_F(RewardPopupTest, APopupRaisedAboveTheAnimationTakesItsOwnTaps) {
    FlashRewardBase* popup = open("1:10:3");
    ASSERT_TRUE(waitForTouch(popup));
    auto* below = ModalLayer::create(engine::Color4{0, 0, 0, 0});
    auto* above = ModalLayer::create(engine::Color4{0, 0, 0, 0});
    ASSERT_NE(below, nullptr);
    ASSERT_NE(above, nullptr);
    int belowTaps = 0;
    int aboveTaps = 0;
    below->_touchCallbacks[ModalLayer::Ended] = [&](ModalLayer*) { ++belowTaps; };
    above->_touchCallbacks[ModalLayer::Ended] = [&](ModalLayer*) { ++aboveTaps; };
    // Both layers have to answer by drawing order, so that their place at -1 or 1000 decides who
    // gets a tap.
    below->blockInDrawingOrder();
    above->blockInDrawingOrder();
    scene->addChild(below, -1);
    scene->addChild(above, 1000);
    touches.tap(100, 100);
    EXPECT_EQ(aboveTaps, 1) << "the popup above answers";
    // The single reward was already taken out when it was shown, so the count is 0 regardless of
    // this tap.
    EXPECT_EQ(popup->rewards().size(), 0u);
    EXPECT_TRUE(popup->getOnTouchEnded()) << "the animation did not take the popup's tap";
    above->removeFromParent();
    touches.tap(100, 100);
    EXPECT_FALSE(popup->getOnTouchEnded()) << "with the popup gone the animation takes the tap";
    EXPECT_EQ(belowTaps, 0) << "the screen below hears nothing";
}

TEST_F(RewardPopupTest, EmptyRewardTextShowsOneEmptyItem) {
    // An empty text still yields one item with an empty name and icon, so the popup needs one tap
    // to end like any last reward.
    FlashRewardBase* popup = open("");
    EXPECT_EQ(popup->itemNameLabel()->text(), "");
    EXPECT_EQ(popup->animation()->imageMap().at(FlashRewardBase::kIconTexture), "");
    frames.step(10);
    EXPECT_EQ(popup->animation()->getCurrentLabel("next"), "non");
    ASSERT_TRUE(waitForTouch(popup));
    touches.tap(10, 10);
    ASSERT_TRUE(frames.stepUntil([&] { return ends > 0; }, 200));
    EXPECT_EQ(ends, 1);
}

}  // namespace
