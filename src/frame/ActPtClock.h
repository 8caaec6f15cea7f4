#pragma once

#include <string>

// The action points' recovery clock: one point every period since the base time, up to the
// maximum. It counts from the status record as last refreshed and notices each period that
// passes while it is asked, once a frame.
class ActPtClock {
public:
    static constexpr int kPeriod = 180;

    struct Reading {
        int points = 0;
        // Percent of the maximum, and of the maximum again for the points above it.
        int gauge = 0;
        int over = 0;
        // "mm:ss" to the next point, "--:--" at or above the maximum.
        std::string countdown;
        int minutesToFull = 0;
        // A point came back at this reading; the status record should take it.
        bool regained = false;
    };

    // Takes the status record's figures. Below the maximum the periods passed since the base time
    // are added at once; a device clock behind the base time adds none.
    void reload(int actpt, int actptOver, int maximum, long baseTime, long now);
    Reading evaluate(long now);

    int current() const { return current_; }
    int maximum() const { return maximum_; }
    long baseTime() const { return baseTime_; }

private:
    long elapsedSince(long now) const { return now > baseTime_ ? now - baseTime_ : 0; }

    int period_ = kPeriod;
    int current_ = 0;
    int maximum_ = 0;
    long baseTime_ = 0;
    int lastRemaining_ = kPeriod;
};
