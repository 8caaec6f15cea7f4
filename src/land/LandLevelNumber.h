#pragma once

#include "ui/BaseNumberSprite.h"

// A facility's level on the castle screen, drawn from the digit sheet "image/number/4": ten
// glyphs 33 x 38 side by side, no gap, no offset and no margin around the number.
class LandLevelNumber : public BaseNumberSprite {
public:
    static constexpr const char* kFolder = "image/number/4";
    static constexpr float kGlyphWidth = 33.0f;
    static constexpr float kGlyphHeight = 38.0f;

    static LandLevelNumber* create(int level) { return engine::createObject<LandLevelNumber>(level); }
    bool init(int level);
    using BaseNumberSprite::init;
    LandLevelNumber() = default;
};
