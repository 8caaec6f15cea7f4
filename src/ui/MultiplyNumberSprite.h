#pragma once

#include "ui/BaseNumberSprite.h"

// A number with a multiplication sign before it ("x12").
class MultiplyNumberSprite : public BaseNumberSprite {
public:
    static MultiplyNumberSprite* create(int number);
    using BaseNumberSprite::init;
    bool init(int number);
    MultiplyNumberSprite() = default;

    void setNumber(int number) override;
};
