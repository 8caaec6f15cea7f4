#pragma once

#include "ui/BaseNumberSprite.h"

// A plain number from the default sheet (digits only unless marks are set).
class NumberSprite : public BaseNumberSprite {
public:
    static NumberSprite* create(int number);
    using BaseNumberSprite::init;
    bool init(int number);
    NumberSprite() = default;
};
