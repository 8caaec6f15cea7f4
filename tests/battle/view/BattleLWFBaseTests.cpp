/*
 * Runs BattleLWFBase on a small JSON movie that SetUp writes into the writable folder, so make,
 * which loads that movie by its relative path, must come after SetUp. Each test then steps frames
 * and reads the player's root movie to see where it stands, whether it plays and which callbacks
 * ran. The last test takes a path with no movie behind it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleViewFixture.h"
#include "battle/view/BattleLWFBase.h"

namespace {

// Authored in pixels at twice the design size: a banner that plays "start" from frame 3 and
// reports its end at frame 8.
constexpr const char* kBanner = R"({"version": 1, "stage": [200, 100], "fps": 30,
  "root": {"frames": 10, "labels": {"idle": 1, "start": 3}, "events": {"8": ["start_end"]}, "stop": [10]}})";

class BattleLWFBaseTest : public battleviewtest::BattleViewFixture {
protected:
    void SetUp() override {
        BattleViewFixture::SetUp();
        paths.writeFile("writable/flash/lwf/battle/banner/banner.lwf", kBanner);
    }
    // The handler passes the movie's start_end on to eventEnd, which hides the effect and runs the
    // stored callback. Without it, playing past frame 8 would leave the effect visible.
    BattleLWFBase* make(int frame) {
        auto* banner = engine::createObject<BattleLWFBase>(std::string("flash/lwf/battle/banner/banner.lwf"), frame);
        EXPECT_NE(banner, nullptr);
        scene->addChild(banner);
        banner->addEventHandler("start_end", [banner](lwf::Movie*, lwf::Button*) { banner->eventEnd(); });
        return banner;
    }
    static lwf::Movie* root(BattleLWFBase* banner) { return banner->getLWFNode()->player()->rootMovie(); }
};

TEST_F(BattleLWFBaseTest, AFreshEffectIsHiddenStoppedAtItsFrameAndScaledToDesignPoints) {
    BattleLWFBase* banner = make(2);
    EXPECT_FALSE(banner->isVisible());
    ASSERT_NE(banner->getLWFNode(), nullptr);
    EXPECT_EQ(banner->getLWFNode()->getLwfContentSize(), engine::Size(100, 50));
    frames.step(3);
    EXPECT_EQ(root(banner)->currentFrame(), 2);
    EXPECT_FALSE(root(banner)->isPlaying());
    // Frames count from 1, so a requested frame 0 comes up as frame 1.
    EXPECT_EQ(root(make(0))->currentFrame(), 1);
}

TEST_F(BattleLWFBaseTest, StartPlaysFromItsLabelOrFromFrameOneAndTheEndStepKeepsTheCallback) {
    BattleLWFBase* banner = make(2);
    std::vector<std::string> calls;
    banner->start("", [&] { calls.push_back("first"); });
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(root(banner)->currentFrame(), 1) << "an empty label plays from frame 1";
    banner->start("start", [&] { calls.push_back("second"); });
    EXPECT_EQ(root(banner)->currentFrame(), 3);
    // At 30 fps one step is one movie frame: six steps from frame 3 pass the event on frame 8.
    frames.step(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"})) << "the second start replaced the callback";
    EXPECT_FALSE(banner->isVisible());
    EXPECT_FALSE(root(banner)->isPlaying());

    // The callback stays: the end step calls it again.
    banner->eventEnd();
    EXPECT_EQ(calls.size(), 2u);
    banner->start("start", {});
    banner->eventEnd();
    EXPECT_EQ(calls.size(), 2u) << "an empty callback clears it";
}

TEST_F(BattleLWFBaseTest, OneHandlerPerEventAndAFrameRate) {
    BattleLWFBase* banner = make(2);
    int ends = 0;
    // This takes the place of the handler set in make, so the count stays at one.
    banner->addEventHandler("start_end", [&](lwf::Movie*, lwf::Button*) { ++ends; });
    EXPECT_EQ(banner->getLWFNode()->player()->eventHandlerCount("start_end"), 1u);
    banner->setFrameRate(90);
    EXPECT_EQ(banner->getLWFNode()->player()->frameRate(), 90);
    banner->start("start", {});
    // Two steps of three frames go from 3 towards 9 and cross frame 8 once.
    frames.step(2);
    EXPECT_EQ(ends, 1) << "three movie frames a step";
}

TEST_F(BattleLWFBaseTest, AMissingMovieLeavesAnEffectThatShowsNothing) {
    auto* lost = engine::createObject<BattleLWFBase>(std::string("flash/lwf/battle/none/none.lwf"), 2);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->getLWFNode(), nullptr);
    int calls = 0;
    lost->start("start", [&] { ++calls; });
    lost->setFrameRate(60);
    // With no movie there is no event to wait for, but the stored callback still runs on the end
    // step.
    lost->eventEnd();
    EXPECT_EQ(calls, 1);
}

}  // namespace
