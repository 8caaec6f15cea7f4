#include "ui/NumberSprite.h"

NumberSprite* NumberSprite::create(int number) { return engine::createObject<NumberSprite>(number); }

bool NumberSprite::init(int number) {
    if (!BaseNumberSprite::init()) return false;
    setNumber(number);
    return true;
}
