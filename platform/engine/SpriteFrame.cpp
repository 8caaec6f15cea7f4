/*
 * Stores pixel values as given and converts them on the way out: the point getters divide by the
 * director's content scale factor at each call, so a changed factor needs no update here. The
 * static helpers use no frame state and map an image, turned or not, onto texels.
 */
#include "engine/SpriteFrame.h"

#include "engine/Director.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rectInPixels) {
    return create(texture, rectInPixels, false, Vec2(), rectInPixels.size);
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rectInPixels, bool rotated, const Vec2& offsetInPixels,
                                 const Size& originalSizeInPixels) {
    return createObject<SpriteFrame>(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
}

bool SpriteFrame::init(Texture* texture, const Rect& rectInPixels, bool rotated, const Vec2& offsetInPixels,
                       const Size& originalSizeInPixels) {
    setTexture(texture);
    rect_ = rectInPixels;
    rotated_ = rotated;
    offset_ = offsetInPixels;
    // An empty original size stands for an untrimmed image, so the rectangle's own size is taken.
    originalSize_ = originalSizeInPixels.empty() ? rectInPixels.size : originalSizeInPixels;
    return true;
}

SpriteFrame::~SpriteFrame() = default;

SpriteFrame* SpriteFrame::clone() const { return create(texture_.get(), rect_, rotated_, offset_, originalSize_); }

void SpriteFrame::setTexture(Texture* texture) {
    texture_ = texture;
}

Rect SpriteFrame::rect() const {
    float s = Director::shared().contentScaleFactor();
    return {rect_.origin / s, rect_.size / s};
}

Vec2 SpriteFrame::offset() const { return offset_ / Director::shared().contentScaleFactor(); }

Size SpriteFrame::originalSize() const { return originalSize_ / Director::shared().contentScaleFactor(); }

// A 40x20 image stored rotated at (100,50) in a 200x200 texture covers 20x40 texels, so left is
// 0.5, right 0.6, top 0.25 and bottom 0.45. Its bottom-left corner then reads from (0.5,0.25).
void SpriteFrame::textureCoords(const Texture& texture, const Rect& r, bool rotated, Vec2 (&uv)[4]) {
    // A side of 0 counts as 1 to keep the divisions finite.
    float w = texture.width() > 0 ? static_cast<float>(texture.width()) : 1.f;
    float h = texture.height() > 0 ? static_cast<float>(texture.height()) : 1.f;
    if (!rotated) {
        float left = r.minX() / w, right = r.maxX() / w;
        float top = r.minY() / h, bottom = r.maxY() / h;
        uv[0] = {left, bottom};
        uv[1] = {right, bottom};
        uv[2] = {right, top};
        uv[3] = {left, top};
    } else {
        // Turned clockwise: the image's left edge runs along the texels' top edge.
        float left = r.origin.x / w, right = (r.origin.x + r.size.height) / w;
        float top = r.origin.y / h, bottom = (r.origin.y + r.size.width) / h;
        uv[0] = {left, top};
        uv[1] = {left, bottom};
        uv[2] = {right, bottom};
        uv[3] = {right, top};
    }
}

// For that rotated image, the part (5,3,10,4) gives x = 100 + 20 - 7 = 113 and y = 55. The size
// stays 10x4, unswapped, because the result is again in the rotated form.
Rect SpriteFrame::partRect(const Rect& r, bool rotated, const Rect& part) {
    if (!rotated) return {r.origin.x + part.origin.x, r.origin.y + part.origin.y, part.size.width, part.size.height};
    // Image point (u, v) lies at texel (height - v, u) of the turned rectangle.
    return {r.origin.x + r.size.height - part.maxY(), r.origin.y + part.origin.x, part.size.width, part.size.height};
}

}  // namespace engine
