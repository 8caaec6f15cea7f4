/*
 * Checks the arithmetic of the action point clock: points regained since a stamp, the countdown to
 * the next one, and the two gauges. A test hands reload the stored points and a stamp, then reads
 * the result from evaluate at a chosen second. The clock keeps state between evaluations, so a
 * test that expects a point to come back calls evaluate with rising times.
 */
#include <gtest/gtest.h>

#include "frame/ActPtClock.h"

namespace {

// The stamp of the tests. Times are handed in as seconds relative to it, so no test waits or reads
// the device's time.
constexpr long kBase = 1712000000;

TEST(ActPtClockTest, PeriodsSinceTheStampComeBackAtReloadAndTheCountdownShowsTheRest) {
    ActPtClock clock;
    // 185 s is one period of 180 s and 5 s more: 10 + 1 = 11 points, 175 s left shown as 02:55,
    // and 11 of 20 is 55 percent. The point was due before the reload, so regained stays false.
    clock.reload(10, 0, 20, kBase, kBase + 185);
    ActPtClock::Reading reading = clock.evaluate(kBase + 185);
    EXPECT_EQ(reading.points, 11);
    EXPECT_EQ(reading.countdown, "02:55");
    EXPECT_EQ(reading.gauge, 55);
    EXPECT_EQ(reading.over, 0);
    EXPECT_FALSE(reading.regained);
}

TEST(ActPtClockTest, APointComesBackWhenTheCountdownWraps) {
    ActPtClock clock;
    clock.reload(10, 0, 20, kBase, kBase + 185);
    clock.evaluate(kBase + 185);
    ActPtClock::Reading last = clock.evaluate(kBase + 359);
    EXPECT_EQ(last.countdown, "00:01");
    EXPECT_EQ(last.points, 11);
    EXPECT_FALSE(last.regained);
    // Second 360 ends the second period: the countdown starts over at 03:00 instead of showing
    // 00:00, and 10 + 2 gives 12.
    ActPtClock::Reading wrapped = clock.evaluate(kBase + 360);
    EXPECT_EQ(wrapped.countdown, "03:00");
    EXPECT_EQ(wrapped.points, 12);
    EXPECT_TRUE(wrapped.regained);
    EXPECT_FALSE(clock.evaluate(kBase + 361).regained) << "once per period";
}

TEST(ActPtClockTest, MinutesToFullCountTheWholePeriodsLeftAndThisOne) {
    ActPtClock clock;
    clock.reload(10, 0, 20, kBase, kBase + 30);  // 2 min 30 s left
    // Nine whole periods of 3 minutes, the 2 full minutes of the running one, and 1 for its
    // started minute: 27 + 2 + 1 = 30.
    EXPECT_EQ(clock.evaluate(kBase + 30).minutesToFull, (20 - 10 - 1) * 3 + 2 + 1);
}

TEST(ActPtClockTest, ADeviceClockBehindTheStampAddsAndRemovesNothing) {
    ActPtClock clock;
    clock.reload(10, 0, 20, kBase, kBase - 100);
    ActPtClock::Reading reading = clock.evaluate(kBase - 100);
    EXPECT_EQ(reading.points, 10);
    EXPECT_FALSE(reading.regained);
    EXPECT_EQ(reading.countdown, "03:00");
    // The loop ends on the stamp itself, where the elapsed time goes from negative to 0; that step
    // must not pass for a finished period.
    for (long t = kBase - 99; t <= kBase; ++t) EXPECT_FALSE(clock.evaluate(t).regained) << t;
    EXPECT_EQ(clock.current(), 10);
}

TEST(ActPtClockTest, RecoveryStopsAtTheMaximum) {
    ActPtClock clock;
    // 3600 s hold 20 periods, so 18 points would become 38 without the limit of 20.
    clock.reload(18, 0, 20, kBase, kBase + 3600);
    ActPtClock::Reading reading = clock.evaluate(kBase + 3600);
    EXPECT_EQ(reading.points, 20);
    EXPECT_EQ(reading.gauge, 100);
    EXPECT_EQ(reading.countdown, "--:--");
    EXPECT_EQ(reading.minutesToFull, 0);
}

TEST(ActPtClockTest, PointsAboveTheMaximumFillTheOverGauge) {
    struct Case {
        int actpt, over, maximum, points, gauge, overGauge;
    } cases[] = {
        {150, 0, 100, 150, 100, 50},
        {100, 30, 100, 130, 100, 30},
        {100, 0, 100, 100, 100, 0},
        {20, 0, 30, 20, 66, 0},
        // Without a positive maximum there is nothing to divide by: both gauges read 0.
        {5, 0, 0, 5, 0, 0},
        {5, 0, -3, 5, 0, 0},
    };
    // Stamp and present time are equal, so nothing recovers and the gauges show the stored values.
    // The division drops the fraction: 20 of 30 reads 66.
    for (const Case& c : cases) {
        ActPtClock clock;
        clock.reload(c.actpt, c.over, c.maximum, kBase, kBase);
        ActPtClock::Reading reading = clock.evaluate(kBase);
        EXPECT_EQ(reading.points, c.points) << c.actpt << " of " << c.maximum;
        EXPECT_EQ(reading.gauge, c.gauge) << c.actpt << " of " << c.maximum;
        EXPECT_EQ(reading.over, c.overGauge) << c.actpt << " of " << c.maximum;
        if (c.points >= c.maximum) {
            EXPECT_EQ(reading.countdown, "--:--");
        }
    }
}

}  // namespace
