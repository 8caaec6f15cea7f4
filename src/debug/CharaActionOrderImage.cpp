/*
 * Compares two entries by their icons' x, so neither icon may be null.
 */
#include "debug/CharaActionOrderImage.h"

#include "debug/ActionOrderSprite_a.h"

bool CharaActionOrderImage::sortSpritePosX(const CharaActionOrderImage& a, const CharaActionOrderImage& b) {
    return a.icon->position().x > b.icon->position().x;
}
