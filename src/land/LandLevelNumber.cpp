/*
 * Hands the base number sprite ten equal glyph widths and ten zero offsets, then sets the level as
 * its number.
 */
#include "land/LandLevelNumber.h"

#include <map>
#include <vector>

bool LandLevelNumber::init(int level) {
    std::map<int, engine::Vec2> offsets;
    for (int glyph = 0; glyph < 10; ++glyph) offsets[glyph] = engine::Vec2(0, 0);
    if (!BaseNumberSprite::init(kFolder, std::vector<float>(10, kGlyphWidth), 0.0f, kGlyphHeight, offsets, 0.0f)) {
        return false;
    }
    setNumber(level);
    return true;
}
