#pragma once

#include "ui/BaseNumberSprite.h"

// The combo count of the making mini-game, drawn from the digit sheet "image/number/2" and kept
// smooth when it is scaled.
class ComboNumberSprite : public BaseNumberSprite {
public:
    static constexpr const char* kFolder = "image/number/2";
    static constexpr float kGlyphWidth = 30.0f;
    static constexpr float kGlyphHeight = 36.0f;

    static ComboNumberSprite* create(int number);
    bool init(int number);
    using BaseNumberSprite::init;
    ComboNumberSprite() = default;

    void setNumber(int number) override;
    int getNumber() const { return number_; }

private:
    int number_ = 0;
};
