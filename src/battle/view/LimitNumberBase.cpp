/*
 * Cuts digit sprites from one sheet: getTextureRect gives a digit's place in points and inPixels
 * turns it into pixels. setDigit and digitShown both go through that pair, so a digit is
 * recognised by the same rectangle that set it.
 */
#include "battle/view/LimitNumberBase.h"

#include <string>

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatch.h"

namespace {
float contentScale() { return engine::Director::shared().contentScaleFactor(); }

engine::Rect inPixels(const engine::Rect& points) {
    const float f = contentScale();
    return {points.origin.x * f, points.origin.y * f, points.size.width * f, points.size.height * f};
}
}  // namespace

LimitNumberBase::~LimitNumberBase() = default;

bool LimitNumberBase::init(int digitCount) {
    if (!engine::Node::init()) return false;
    sheet_ = engine::SpriteBatch::create(std::string(kPath) + "/number.png", kSheetCapacity);
    if (!sheet_) return false;
    addChild(sheet_);
    for (int i = 0; i < digitCount; ++i) {
        engine::Sprite* digit = engine::Sprite::createWithTexture(sheet_->texture(), inPixels(getTextureRect(0)));
        if (!digit) return false;
        // The digits are children of this node, not of the batch, which only lends them its
        // texture.
        addChild(digit);
        digits_.push_back(digit);
    }
    // Undoes the pixel-sized rectangles: at a content scale factor of 2, digit 0 is cut 25 wide
    // and drawn at 12.5 points.
    setScale(1.0f / contentScale());
    return true;
}

engine::Rect LimitNumberBase::getTextureRect(int digit) {
    const float f = contentScale();
    const int shown = digit < 0 ? 0 : digit > 9 ? 9 : digit;
    // Each step from one digit to the next is truncated to whole points, as the sheet is cut.
    float x = 0;
    // At a factor of 2, digits 1, 2 and 3 start at 13, 25 and 37, the last cut down from 37.5.
    for (int d = 0; d < shown; ++d) x = static_cast<float>(static_cast<int>(x + (kDigitWidths[d] + 1) / f));
    return {x, 0, kDigitWidths[shown] / f, kDigitHeight / f};
}

int LimitNumberBase::digitShown(const engine::Sprite* sprite) {
    for (int d = 0; d <= 9; ++d)
        if (sprite->textureRect() == inPixels(getTextureRect(d))) return d;
    return -1;
}

void LimitNumberBase::setDigit(engine::Sprite* sprite, int digit) { sprite->setTextureRect(inPixels(getTextureRect(digit))); }
