/*
 * Works out recovered action points from the time since a base time. reload sets the starting
 * figures and adds the periods already passed; evaluate, called repeatedly afterwards, spots the
 * end of a period when the remaining time jumps back up. Both share current_ and lastRemaining_,
 * so reload must come first.
 */
#include "frame/ActPtClock.h"

#include <algorithm>

#include <fmt/format.h>

void ActPtClock::reload(int actpt, int actptOver, int maximum, long baseTime, long now) {
    current_ = actpt + actptOver;
    maximum_ = maximum;
    baseTime_ = baseTime;
    // A full period is the largest remainder possible, so the first reading after a reload cannot
    // count a point twice.
    lastRemaining_ = period_;
    if (current_ < maximum_) {
        // With 10 of 20 points and 400 seconds passed, 400 / 180 adds 2 and gives 12. The sum is
        // capped as a long before it is narrowed.
        current_ = static_cast<int>(std::min<long>(maximum_, current_ + elapsedSince(now) / period_));
    }
}

ActPtClock::Reading ActPtClock::evaluate(long now) {
    Reading reading;
    if (current_ < maximum_) {
        // Runs from 180 down to 1, never 0: 400 seconds leave 180 - 40 = 140, shown as "02:20".
        const int remaining = period_ - static_cast<int>(elapsedSince(now) % period_);
        if (remaining > lastRemaining_) {
            ++current_;
            reading.regained = true;
        }
        lastRemaining_ = remaining;
        // Tested again because the point just regained may have reached the maximum, which leaves
        // no countdown.
        if (current_ < maximum_) {
            reading.countdown = fmt::format("{:02d}:{:02d}", remaining / 60, remaining % 60);
            // At 12 of 20 with 140 seconds left: 7 further points x 3 minutes + 2 + 1 = 24.
            reading.minutesToFull = (maximum_ - current_ - 1) * (period_ / 60) + remaining / 60 + 1;
        }
    }
    reading.points = current_;
    if (reading.countdown.empty()) reading.countdown = "--:--";
    // Without a positive maximum there is nothing to measure the points against.
    if (maximum_ > 0) {
        // 25 points of 20 give a gauge of 100 and an over of 25.
        reading.gauge = current_ >= maximum_ ? 100 : static_cast<int>(static_cast<float>(current_) / maximum_ * 100.0f);
        const float over = static_cast<float>(current_ - maximum_) / maximum_ * 100.0f;
        reading.over = over > 0 ? static_cast<int>(over) : 0;
    }
    return reading;
}
