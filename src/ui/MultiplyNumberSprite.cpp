/*
 * Draws a number with a multiplication mark on its left, rebuilding digits, mark and texture on
 * each setNumber.
 */
#include "ui/MultiplyNumberSprite.h"

MultiplyNumberSprite* MultiplyNumberSprite::create(int number) {
    return engine::createObject<MultiplyNumberSprite>(number);
}

bool MultiplyNumberSprite::init(int number) {
    if (!BaseNumberSprite::init()) return false;
    // The mark's image has to be registered before setNumber, which places a Mark sprite.
    setMarkSpriteBatchNode(Mark, folder() + "/multiple.png", engine::Vec2(4, 0));
    setNumber(number);
    return true;
}

void MultiplyNumberSprite::setNumber(int number) {
    createNumber(number);
    // Pushed last, so it stands left of the digits.
    createSpriteWithPushBack(Mark);
    createTexture();
}
