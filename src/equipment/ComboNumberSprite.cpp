/*
 * Draws the combo count from ten glyphs of equal width, without offsets.
 */
#include "equipment/ComboNumberSprite.h"

#include <map>
#include <vector>

#include "engine/Texture.h"

ComboNumberSprite* ComboNumberSprite::create(int number) { return engine::createObject<ComboNumberSprite>(number); }

bool ComboNumberSprite::init(int number) {
    std::map<int, engine::Vec2> offsets;
    for (int glyph = 0; glyph < 10; ++glyph) offsets[glyph] = engine::Vec2(0, 0);
    if (!BaseNumberSprite::init(kFolder, std::vector<float>(10, kGlyphWidth), 0.0f, kGlyphHeight, offsets, 0.0f)) {
        return false;
    }
    setNumber(number);
    return true;
}

void ComboNumberSprite::setNumber(int number) {
    number_ = number;
    BaseNumberSprite::setNumber(number);
    // Set after the base has taken the number, so that the filter lands on the texture now in use;
    // there may be none.
    if (engine::Texture* drawn = texture()) drawn->setLinearFilter(true);
}
