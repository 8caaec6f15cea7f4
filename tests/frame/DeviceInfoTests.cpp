/*
 * Checks the small panel with the clock and the battery: where it stands, what it shows and when
 * its two scheduled updates run. The tests change the time or the battery level from outside and
 * then step the frames past the next update, as the panel polls for both. The last two tests cover
 * a level that is not known yet and the end of the updates when the panel leaves its parent.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>

#include "FrameTestSupport.h"
#include "java/JavaThread.h"
#include "engine/ui/BitmapText.h"
#include "frame/HeaderDeviceInfo.h"

using frametest::kNow;

namespace {

class DeviceInfoTest : public frametest::FrameTest {
protected:
    HeaderDeviceInfo* addInfo() {
        HeaderDeviceInfo* info = HeaderDeviceInfo::create();
        EXPECT_NE(info, nullptr);
        if (info) scene->addChild(info);
        return info;
    }
    // A bar missing from the layout counts as hidden, so it lowers the number and does not crash
    // the helper.
    static int barsShown(HeaderDeviceInfo* info) {
        int shown = 0;
        for (const char* name : {"battery_lv1", "battery_lv2", "battery_lv3"}) {
            engine::Node* bar = info->findChild(std::string("//") + name);
            shown += bar && bar->isVisible();
        }
        return shown;
    }
    static engine::Node* battery(HeaderDeviceInfo* info) { return info->findChild("//battery_icon"); }
};

TEST_F(DeviceInfoTest, StandsBesideTheHeaderOrInTheBattleCorner) {
    HeaderDeviceInfo* info = addInfo();
    const engine::Size root = info->root()->contentSize();
    // The screen is 568 by 320 units. Beside the header the panel keeps 4 units to the top edge;
    // in battle it sits flush in the upper right corner.
    EXPECT_FLOAT_EQ(info->positionX(), 568 * 0.56f);
    EXPECT_FLOAT_EQ(info->positionY(), 320 - root.height - 4);
    info->setPositionForBattle();
    EXPECT_EQ(info->position(), engine::Vec2(568 - root.width, 320 - root.height));
}

TEST_F(DeviceInfoTest, TheClockShowsHoursAndMinutesAndFollowsTheTime) {
    HeaderDeviceInfo* info = addInfo();
    auto* clock = dynamic_cast<engine::ui::BitmapText*>(info->findChild("//time_bmpfont"));
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->string(), qfn::DateTime::format("H:i", kNow));
    // Hour and minute both move on, so a clock that refreshed only one of them would fail.
    setNow(kNow + 3600 + 60);
    frames.stepSeconds(1.1f);
    EXPECT_EQ(clock->string(), qfn::DateTime::format("H:i", kNow + 3660));
}

TEST_F(DeviceInfoTest, BatteryBarsFollowTheLevelAndTheLastOneBlinksRed) {
    HeaderDeviceInfo* info = addInfo();
    // State 0 is kept for no level read yet, so the states run one ahead of the bars: 3 bars are
    // state 4, and 0 bars are state 1. The last case repeats 0.5 after the red one to show that
    // the colour, the blinking and the faded opacity are all undone.
    struct Case {
        float level;
        int bars;
        int state;
        bool red;
    } cases[] = {{1.0f, 3, 4, false}, {0.5f, 2, 3, false}, {0.1f, 1, 2, false}, {0.05f, 0, 1, true},
                 {0.5f, 2, 3, false}};
    for (const Case& c : cases) {
        qfn::Device::setBatteryLevel(c.level);
        // A new level shows only after the next scheduled battery update, so the step has to be
        // long enough to reach it.
        frames.stepSeconds(2.1f);
        EXPECT_EQ(barsShown(info), c.bars) << c.level;
        EXPECT_EQ(info->batteryState(), c.state) << c.level;
        engine::Node* icon = battery(info);
        EXPECT_EQ(icon->color(), c.red ? engine::Color3(255, 0, 0) : engine::Color3::white()) << c.level;
        EXPECT_EQ(icon->runningActionCount() > 0, c.red) << "blinking only while nearly empty";
        if (c.red) {
            frames.stepSeconds(0.5f);
            EXPECT_LT(icon->opacity(), 255) << "fading out";
            // The blinking fades down to 64 at the lowest, so the icon does not vanish.
            EXPECT_GE(icon->opacity(), 64);
        } else {
            EXPECT_EQ(icon->opacity(), 255);
        }
    }
}

TEST_F(DeviceInfoTest, AnUnknownLevelIsNoEmptyBatteryAndTheJavaSideIsAskedForOne) {
    qfn::Device::setBatteryLevel(-1.0f);
    HeaderDeviceInfo* info = addInfo();
    // The stand-in reports the machine's level from the Java thread, which reaches the main
    // thread's queue at a frame; until it arrives the layout's bars show, not a red blinking
    // battery.
    EXPECT_NE(battery(info)->color(), engine::Color3(255, 0, 0));
    EXPECT_EQ(barsShown(info), 3);
    EXPECT_EQ(info->batteryState(), 0);
    // The promise marks the point where the Java thread has worked through to this task. It is
    // shared because a timeout ends the test while the task may still be waiting to run, and the
    // task needs the promise then.
    auto done = std::make_shared<std::promise<void>>();
    java::JavaThread::shared().post([done] { done->set_value(); });
    ASSERT_EQ(done->get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    frames.step();
    EXPECT_GE(qfn::Device::getBatteryLevel(), 0);
    // The level has arrived by now, but the panel takes it over only at its next battery update.
    frames.stepSeconds(2.1f);
    EXPECT_GT(info->batteryState(), 0);
}

TEST_F(DeviceInfoTest, LeavingTheScreenStopsBothClocks) {
    HeaderDeviceInfo* info = addInfo();
    EXPECT_TRUE(info->isScheduled("updateTime"));
    EXPECT_TRUE(info->isScheduled("updateBattery"));
    // The extra reference keeps the panel alive after its parent lets go of it, so that it can
    // still be asked about its schedules.
    info->retain();
    info->removeFromParent();
    EXPECT_FALSE(info->isScheduled("updateTime"));
    EXPECT_FALSE(info->isScheduled("updateBattery"));
    info->release();
}

}  // namespace
