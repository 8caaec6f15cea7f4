/*
 * Places the units right of x 0 and the tens left of it, so the digits meet at the origin whatever
 * their widths. 7 shows as 07, 123 as 23.
 */
#include "battle/view/LimitTurnNumber.h"

#include "engine/Sprite.h"

LimitTurnNumber* LimitTurnNumber::create() { return engine::createObject<LimitTurnNumber>(); }

LimitTurnNumber::~LimitTurnNumber() = default;

bool LimitTurnNumber::init() { return LimitNumberBase::init(kNumberMax); }

void LimitTurnNumber::setNumber(int number) {
    const int shown = number < 0 ? 0 : number;
    engine::Sprite* ones = getDigitSprites()[0];
    engine::Sprite* tens = getDigitSprites()[1];
    setDigit(ones, shown % 10);
    ones->setPosition(0.5f * ones->contentSize().width, 0);
    setDigit(tens, shown / 10 % 10);
    tens->setPosition(-0.5f * tens->contentSize().width, 0);
}
