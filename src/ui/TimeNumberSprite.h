#pragma once

#include <bitset>
#include <ctime>

#include "ui/BaseNumberSprite.h"

// A time as h:mm:ss (or the parts chosen), from the default sheet with a colon mark.
class TimeNumberSprite : public BaseNumberSprite {
public:
    // Bit numbers in the part set (bit 0 names no part).
    enum TimeFlg { Second = 1, Minute = 2, Hour = 3 };
    using Parts = std::bitset<4>;
    static Parts allParts() { return Parts().set(Second).set(Minute).set(Hour); }

    // creation: the UTC time of day of `value`
    static TimeNumberSprite* create(time_t value, Parts parts);
    using BaseNumberSprite::init;
    bool init(time_t value, Parts parts);
    TimeNumberSprite() = default;

    // Total seconds: seconds, minutes and hours (mod 60 each), with the kept parts.
    void setNumber(int totalSeconds) override;
    // The UTC time of day of `value`, with the kept parts or the given ones (not kept).
    void setNumber(time_t value);
    void setNumber(time_t value, Parts parts);
    void setNumber(int seconds, int minutes, int hours, Parts parts);

    Parts parts() const { return parts_; }

private:
    void pushDigits(int value, int minDigits);

    Parts parts_;
};
