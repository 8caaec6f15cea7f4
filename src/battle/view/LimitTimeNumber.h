#pragma once

#include "battle/view/LimitNumberBase.h"

namespace engine {
class Sprite;
}

// The time left of a quest limit as a clock, mm:ss in large digits.
class LimitTimeNumber : public LimitNumberBase {
public:
    static constexpr int kDigitCount = 4;
    static constexpr const char* kColonImage = "image/number/3/colon.png";

    static LimitTimeNumber* create();
    bool init() override;
    using LimitNumberBase::init;
    LimitTimeNumber() = default;
    ~LimitTimeNumber() override;

    // Minutes wrap at the hour.
    void setNumber(int seconds);
    // The digit sprites hold, in order, the seconds' tens and units, then the minutes' units and
    // tens; they stand around the colon, the minutes left of it.
    void setNumber(int secondsPart, int minutesPart);

    engine::Sprite* getColon() const { return colon_; }

private:
    engine::Sprite* colon_ = nullptr;  // a child
};
