/*
 * Checks the row of seven footer buttons through real touches: which ones call back, which swallow
 * a touch, and which let it through to the screen behind. The fixture records the callbacks, the
 * sounds and the touches that reach a listener behind the footer, and the tests compare these
 * records with the button's label and size. A button reacts on release, so press, move and release
 * are also driven one by one.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "FrameTestSupport.h"
#include "engine/TouchListener.h"
#include "lwf/Player.h"
#include "ui/EngineUtils.h"
#include "ui/LWFNodeEx.h"
#include "ui/LockPanel.h"
#include "ui/UISound.h"
#include "frame/Footer.h"

namespace {

// The three records start empty for each test, as the fixture is built anew, but they add up
// within a test.
class FooterTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        UISound::setPlayer([this](int sheet, int cue) { sounds.emplace_back(sheet, cue); });
        // The screen behind the footer hears what the footer lets through.
        auto* behind = engine::TouchListener::create();
        behind->setBeganHandler([this](engine::Touch*, engine::Event*) {
            ++screenTouches;
            return true;
        });
        // The footer has to be offered a touch before this listener; otherwise screenTouches would
        // also count the taps a button swallows.
        engine::Director::shared().eventDispatcher().addFixedListener(behind, 10);
    }
    void TearDown() override {
        // The player captures this fixture, so it is taken out before the fixture goes away.
        UISound::setPlayer(nullptr);
        FrameTest::TearDown();
    }

    Footer* addFooter(Footer::Type type = Footer::kTypeNone) {
        Footer* footer = Footer::create(type);
        EXPECT_NE(footer, nullptr);
        if (!footer) return nullptr;
        // The callback stores the type of the button and not the button, so the record does not
        // depend on the footer living on.
        footer->_callback = [this](Footer::Type pressed) { calls.push_back(pressed); };
        scene->addChild(footer);
        frames.step();
        return footer;
    }
    // The middle of a button: the width of 568 is cut into seven columns and types count from 1,
    // so type 1 lies at 81.14 * 0.5 = 40.57 and type 7 at 527.43.
    static engine::Vec2 at(int type) { return {568.0f / 7 * (type - 0.5f), 30}; }
    static std::string label(Footer* footer, int type) { return footer->button(type)->getCurrentLabel(LWFNodeEx::kRoot); }

    std::vector<Footer::Type> calls;
    std::vector<std::pair<int, int>> sounds;
    int screenTouches = 0;
};

TEST_F(FooterTest, SevenIdleButtonsAcrossTheBottomEachWithItsIconAndLabel) {
    Footer* footer = addFooter();
    ASSERT_EQ(footer->buttons().size(), 7u);
    const float xs[] = {40.57f, 121.71f, 202.86f, 284.0f, 365.14f, 446.29f, 527.43f};
    int i = 0;
    for (const auto& [type, button] : footer->buttons()) {
        EXPECT_EQ(type, i + 1);
        EXPECT_EQ(button->tag(), type);
        EXPECT_NEAR(button->positionX(), xs[i], 0.01f);
        EXPECT_FLOAT_EQ(button->positionY(), 30);
        EXPECT_FLOAT_EQ(button->scale(), 0.5f);
        EXPECT_EQ(label(footer, type), Footer::kLabelWait) << type;
        // Both clips hold one frame for each type and have to stand still on it; a playing clip
        // would run on to the pictures of the other buttons.
        EXPECT_EQ(button->player()->findMovie("_root.icon")->currentFrame(), type);
        EXPECT_EQ(button->player()->findMovie("_root.lable_mc")->currentFrame(), type);
        EXPECT_FALSE(button->player()->findMovie("_root.icon")->isPlaying());
        ++i;
    }
    EXPECT_FALSE(footer->isLandLocked());
    EXPECT_EQ(footer->lockPanel(), nullptr);
}

TEST_F(FooterTest, ATapCallsBackWithTheTypeAndTheTapSound) {
    Footer* footer = addFooter();
    touches.tap(at(Footer::kTypeSummons));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], Footer::kTypeSummons);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0], std::make_pair(UISound::kCommonSheet, UISound::kCommonCue));
    EXPECT_EQ(footer->pressedButton(), nullptr);
    EXPECT_EQ(screenTouches, 0);
    // Between the buttons' rows nothing is taken.
    touches.tap(284, 100);
    EXPECT_EQ(screenTouches, 1);
}

TEST_F(FooterTest, TheActiveButtonTakesNoPressButSwallowsIt) {
    Footer* footer = addFooter(Footer::kTypeHome);
    // Time for the button to play its start and come to rest on the active label.
    frames.stepSeconds(0.5f);
    EXPECT_EQ(label(footer, Footer::kTypeHome), Footer::kLabelActive);
    touches.tap(at(Footer::kTypeHome));
    EXPECT_TRUE(calls.empty());
    // No callback and no touch behind: the active button still takes the touch, unlike the locked
    // land button, which lets it pass.
    EXPECT_EQ(screenTouches, 0);
    // Switched off, it plays its end and is idle again.
    footer->off(Footer::kTypeHome);
    EXPECT_EQ(label(footer, Footer::kTypeHome), Footer::kLabelEnd);
    frames.stepSeconds(0.5f);
    EXPECT_EQ(label(footer, Footer::kTypeHome), Footer::kLabelWait);
    touches.tap(at(Footer::kTypeHome));
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(FooterTest, DraggingOutAndReleasingCallsNothingAndBackInCalls) {
    Footer* footer = addFooter();
    LWFNodeEx* room = footer->button(Footer::kTypeRoom);
    const engine::Size idle = room->getLwfContentSize();
    touches.press(at(Footer::kTypeRoom));
    EXPECT_EQ(footer->pressedButton(), room);
    EXPECT_FLOAT_EQ(room->getLwfContentSize().width, idle.width * Footer::kPressedScale);
    // A move of 1.5 units is too short to count, so the next one, out to (140, 100), is the one
    // that gives the size back.
    touches.move(at(Footer::kTypeRoom) + engine::Vec2(1.5f, 0));
    touches.move(140, 100);
    EXPECT_FLOAT_EQ(room->getLwfContentSize().width, idle.width) << "outside: back to its size";
    touches.release();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(footer->pressedButton(), nullptr);

    touches.press(at(Footer::kTypeRoom));
    touches.move(140, 100);
    // The finger returns 3 units beside the press point, more than the two units below which a
    // move is ignored, so the button takes its pressed size again and the release counts.
    touches.move(at(Footer::kTypeRoom) + engine::Vec2(3, 0));
    EXPECT_FLOAT_EQ(room->getLwfContentSize().width, idle.width * Footer::kPressedScale);
    touches.release();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], Footer::kTypeRoom);
    EXPECT_FLOAT_EQ(room->getLwfContentSize().width, idle.width);
}

TEST_F(FooterTest, MovesUnderTwoUnitsKeepThePressedSizeWhereverThePointIs) {
    Footer* footer = addFooter();
    LWFNodeEx* shop = footer->button(Footer::kTypeShop);
    const float idle = shop->getLwfContentSize().width;
    touches.press(at(Footer::kTypeShop));
    touches.move(at(Footer::kTypeShop) + engine::Vec2(1.9f, 0));
    EXPECT_FLOAT_EQ(shop->getLwfContentSize().width, idle * Footer::kPressedScale);
    // A cancel gives the size back like a release outside, even though the finger is still over
    // the button.
    touches.cancel();
    EXPECT_FLOAT_EQ(shop->getLwfContentSize().width, idle);
    EXPECT_TRUE(calls.empty()) << "a cancelled touch calls nothing";
}

TEST_F(FooterTest, BelowTheLandLevelTheLandButtonIsGreyLockedAndLetsTouchesThrough) {
    // The fifth value is the player's level. The land opens at 10, so 9 is the highest level that
    // is still locked.
    setStatus(10, 20, frametest::kNow, 0, 9, 0);
    Footer* footer = addFooter();
    EXPECT_TRUE(footer->isLandLocked());
    LWFNodeEx* land = footer->button(Footer::kTypeLand);
    EXPECT_EQ(land->color(), EngineUtils::kGrayScale);
    ASSERT_NE(footer->lockPanel(), nullptr);
    EXPECT_EQ(footer->lockPanel()->position(), land->position());
    touches.tap(at(Footer::kTypeLand));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(screenTouches, 1) << "the touch goes on to what lies behind";
    // The lock concerns the land button alone; its neighbours go on working.
    touches.tap(at(Footer::kTypeShop));
    EXPECT_EQ(calls.size(), 1u);

    // At the land level it is open.
    setStatus(10, 20, frametest::kNow, 0, 10, 0);
    // The second footer is created after the level has changed, and only this one is asked about
    // the open state.
    Footer* open = addFooter();
    EXPECT_FALSE(open->isLandLocked());
    EXPECT_EQ(open->lockPanel(), nullptr);
}

}  // namespace
