/*
 * Draws one sprite frame as a grid of up to nine quads that fill the node's content size. The file
 * and name factories all end in createWithFrame, so a missing texture or frame gives null before
 * any node is made. draw asks effectiveInsets for the usable centre on each call, so new insets or
 * a new size take effect at the next draw.
 */
#include "engine/NineSliceSprite.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {

NineSliceSprite::~NineSliceSprite() = default;

NineSliceSprite* NineSliceSprite::create() { return createObject<NineSliceSprite>(); }

NineSliceSprite* NineSliceSprite::create(const std::string& file, const Rect& capInsets) {
    Texture* texture = TextureCache::shared().load(file);
    if (!texture) return nullptr;
    return create(file, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                  capInsets);
}

NineSliceSprite* NineSliceSprite::create(const std::string& file, const Rect& rectInPixels, const Rect& capInsets) {
    Texture* texture = TextureCache::shared().load(file);
    if (!texture) return nullptr;
    return createWithFrame(SpriteFrame::create(texture, rectInPixels), capInsets);
}

NineSliceSprite* NineSliceSprite::createWithFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return nullptr;
    return createObject<NineSliceSprite>(frame, capInsets);
}

NineSliceSprite* NineSliceSprite::createWithFrameName(const std::string& name, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::shared().frame(name);
    if (!frame) {
        logf(LogLevel::Error, "sprites", "no sprite frame named \"{}\"", name);
        return nullptr;
    }
    return createWithFrame(frame, capInsets);
}

bool NineSliceSprite::init() {
    if (!Node::init()) return false;
    Node::setAnchor(Vec2(0.5f, 0.5f));
    return true;
}

bool NineSliceSprite::init(SpriteFrame* frame, const Rect& capInsets) {
    if (!NineSliceSprite::init()) return false;
    capInsets_ = capInsets;
    setSpriteFrame(frame);
    return true;
}

void NineSliceSprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    // The first frame sets the size only while the content size is empty; a null frame leaves the
    // size alone.
    if (frame_ && contentSize().empty()) setContentSize(originalSize());
}

Size NineSliceSprite::originalSize() const { return frame_ ? frame_->rect().size : Size(); }

Rect NineSliceSprite::effectiveInsets() const {
    Size image = frame_ ? frame_->rect().size : Size();
    // The origin must be zero too: a zero-size rectangle at (10, 10) is a real cut there, with no
    // centre. For a 30 x 60 image the default is (10, 20, 10, 20).
    if (capInsets_.size.width <= 0 && capInsets_.size.height <= 0 && capInsets_.origin == Vec2()) {
        return {image.width / 3, image.height / 3, image.width / 3, image.height / 3};
    }
    float x0 = std::clamp(capInsets_.minX(), 0.f, image.width);
    // The far edge is held between the near edge and the image, so the width can't go negative.
    // With x 20 and width 50 in a 40-wide image, the centre runs from 20 to 40 and the last column
    // is empty.
    float x1 = std::clamp(capInsets_.maxX(), x0, image.width);
    float y0 = std::clamp(capInsets_.minY(), 0.f, image.height);
    float y1 = std::clamp(capInsets_.maxY(), y0, image.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

void NineSliceSprite::draw(DrawList& list, const Affine& transform) {
    if (!frame_ || !frame_->texture() || contentSize().empty()) return;
    const Texture& texture = *frame_->texture();
    const float scale = Director::shared().contentScaleFactor();
    const Rect insets = effectiveInsets();
    const Size image = frame_->rect().size;

    // Image columns and rows (points, y down) and where they go in the node (points, y up).
    float srcX[4] = {0, insets.minX(), insets.maxX(), image.width};
    float srcY[4] = {0, insets.minY(), insets.maxY(), image.height};
    auto layout = [](const float (&src)[4], float size, float (&dst)[4]) {
        float first = src[1] - src[0], last = src[3] - src[2];
        float caps = first + last;
        // Caps of 10 and 30 in a width of 20 give a shrink of 0.5 and cuts at 0, 5, 5 and 20, so
        // the middle column has no width. The caps > 0 test avoids a division by zero.
        float shrink = caps > size && caps > 0 ? size / caps : 1.f;
        dst[0] = 0;
        dst[1] = first * shrink;
        dst[3] = size;
        dst[2] = size - last * shrink;
    };
    float dstX[4], dstDown[4];
    layout(srcX, contentSize().width, dstX);
    layout(srcY, contentSize().height, dstDown);

    const Color4F color = drawColor();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            float w = dstX[col + 1] - dstX[col];
            float h = dstDown[row + 1] - dstDown[row];
            float srcW = srcX[col + 1] - srcX[col];
            float srcH = srcY[row + 1] - srcY[row];
            // Skips parts with no area on either side, such as the centre between shrunken caps or
            // a column the insets leave empty.
            if (w <= 0 || h <= 0 || srcW <= 0 || srcH <= 0) continue;
            // Insets are in points but the frame's rectangle is in pixels, hence the scale.
            Rect part(srcX[col] * scale, srcY[row] * scale, srcW * scale, srcH * scale);
            Vec2 uv[4];
            SpriteFrame::textureCoords(texture, SpriteFrame::partRect(frame_->rectInPixels(), frame_->isRotated(), part),
                                       frame_->isRotated(), uv);
            // Turns distances from the top into y up: in a node 100 high, a row from 0 to 10 has
            // its top at 100 and its bottom at 90.
            float top = contentSize().height - dstDown[row];
            float bottom = contentSize().height - dstDown[row + 1];
            const Vec2 pos[4] = {transform.apply({dstX[col], bottom}), transform.apply({dstX[col + 1], bottom}),
                                 transform.apply({dstX[col + 1], top}), transform.apply({dstX[col], top})};
            list.addQuad(&texture, pos, uv, color, blend_, globalZ());
        }
    }
}

}  // namespace engine
