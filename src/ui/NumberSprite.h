#pragma once

#include <string>

#include "ui/BaseNumberSprite.h"

// A plain number from the default sheet (digits only unless marks are set).
class NumberSprite : public BaseNumberSprite {
public:
    static NumberSprite* create(int number);
    using BaseNumberSprite::init;
    bool init(int number);
    NumberSprite() = default;

    // Puts a new number in place of the holder's child of that name, where it stood (a running
    // total on a screen); null when the holder has no such child.
    static NumberSprite* replaceChild(engine::Node* holder, const std::string& name, int number);
};
