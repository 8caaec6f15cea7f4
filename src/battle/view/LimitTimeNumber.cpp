/*
 * Splits a number of seconds into four digits and lays them out around a colon sprite that stays
 * where it is. The one-argument setNumber clamps and splits, then leaves the drawing to the other.
 */
#include "battle/view/LimitTimeNumber.h"

#include "engine/Sprite.h"

LimitTimeNumber* LimitTimeNumber::create() { return engine::createObject<LimitTimeNumber>(); }

LimitTimeNumber::~LimitTimeNumber() = default;

bool LimitTimeNumber::init() {
    if (!LimitNumberBase::init(kDigitCount)) return false;
    colon_ = engine::Sprite::create(kColonImage);
    if (!colon_) return false;
    addChild(colon_);
    return true;
}

void LimitTimeNumber::setNumber(int seconds) {
    const int shown = seconds < 0 ? 0 : seconds;
    // 754 seconds become 34 and 12, shown as 12:34; 3600 shows as 00:00.
    setNumber(shown % 60, shown / 60 % 60);
}

void LimitTimeNumber::setNumber(int secondsPart, int minutesPart) {
    const std::vector<engine::Sprite*>& sprites = getDigitSprites();
    const int digits[kDigitCount] = {secondsPart / 10 % 10, secondsPart % 10, minutesPart % 10, minutesPart / 10 % 10};
    // All digits are set before any is placed, because their widths differ and the layout reads
    // the current ones.
    for (int i = 0; i < kDigitCount; ++i) setDigit(sprites[i], digits[i]);
    const float colon = colon_->contentSize().width;
    const float y = colon_->positionY();
    auto width = [&](int i) { return sprites[i]->contentSize().width; };
    // Right of the colon the seconds, left of it the minutes, each pair outward from the colon.
    sprites[0]->setPosition(colon / 2 + width(0) / 2, y);
    // Neighbours touch: widths 25 and 23 put the centres 24 apart.
    sprites[1]->setPosition(sprites[0]->positionX() + width(0) / 2 + width(1) / 2, y);
    sprites[2]->setPosition(-(colon / 2 + width(2) / 2), y);
    sprites[3]->setPosition(sprites[2]->positionX() - (width(2) / 2 + width(3) / 2), y);
}
