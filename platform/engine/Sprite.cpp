/*
 * Builds sprites from files, textures or cached frames and turns each one into a textured quad for
 * the draw list. The two init overloads that take a texture or frame go through Sprite::init first
 * and then the same setters used later to change the picture. Those setters keep the rectangle,
 * offset and untrimmed size in pixels, and only the content size is stored in points. At draw time
 * quadRect places the trimmed image inside the content and quadTextureCoords supplies the matching
 * corners, with flips applied in both.
 */
#include "engine/Sprite.h"

#include <utility>

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine {

namespace {
float contentScale() { return Director::shared().contentScaleFactor(); }
// Null gives an empty rectangle, which setTexture(file) relies on when it passes on whatever the
// cache returned.
Rect wholeTexture(const Texture* texture) {
    return texture ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())) : Rect();
}
}  // namespace

Sprite::~Sprite() = default;

Sprite* Sprite::create() { return createObject<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    Texture* texture = TextureCache::shared().load(file);
    if (!texture) return nullptr;
    return createWithTexture(texture);
}

Sprite* Sprite::create(const std::string& file, const Rect& rectInPixels) {
    Texture* texture = TextureCache::shared().load(file);
    if (!texture) return nullptr;
    return createWithTexture(texture, rectInPixels);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    return createObject<Sprite>(texture, wholeTexture(texture), false);
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rectInPixels, bool rotated) {
    if (!texture) return nullptr;
    return createObject<Sprite>(texture, rectInPixels, rotated);
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    return createObject<Sprite>(frame);
}

Sprite* Sprite::createWithFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::shared().frame(name);
    if (!frame) {
        logf(LogLevel::Error, "sprites", "no sprite frame named \"{}\"", name);
        return nullptr;
    }
    return createWithFrame(frame);
}

bool Sprite::init() {
    if (!Node::init()) return false;
    // The sprite is positioned by its centre. This runs before any texture is set, so it also
    // holds for a sprite made with no image.
    Node::setAnchor(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = file.empty() ? nullptr : TextureCache::shared().load(file);
    if (!texture) return false;
    return init(texture, wholeTexture(texture), false);
}

bool Sprite::init(Texture* texture, const Rect& rectInPixels, bool rotated) {
    // The qualified call runs this class's init() even when a subclass overrides it.
    if (!Sprite::init()) return false;
    setTexture(texture);
    setTextureRect(rectInPixels, rotated, rectInPixels.size);
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    if (!frame || !Sprite::init()) return false;
    setSpriteFrame(frame);
    return true;
}

// ---- texture ----

void Sprite::setTexture(Texture* texture) {
    // Setting the same texture again leaves everything as it was, the rectangle included.
    if (texture_ == texture) return;
    texture_ = texture;
    // Only an empty rectangle is filled in here; a sprite that already shows part of a texture
    // keeps the same pixel rectangle on the new one.
    if (texture_ && rect_.size.empty()) setTextureRect(wholeTexture(texture_.get()));
}

void Sprite::setTexture(const std::string& file) {
    Texture* texture = TextureCache::shared().load(file);
    setTexture(texture);
    // Needed even after setTexture, which would otherwise keep the old rectangle. It also drops
    // any rotation and trim offset.
    setTextureRect(wholeTexture(texture));
}

void Sprite::setTextureRect(const Rect& rectInPixels) { setTextureRect(rectInPixels, false, rectInPixels.size); }

void Sprite::setTextureRect(const Rect& rectInPixels, bool rotated, const Size& untrimmedSizeInPixels) {
    rect_ = rectInPixels;
    rotated_ = rotated;
    // A plain rectangle has no trim offset, so one left from an earlier frame must not shift the
    // new quad.
    offsetInPixels_ = Vec2();
    untrimmedInPixels_ = untrimmedSizeInPixels;
    setContentSize(untrimmedSizeInPixels / contentScale());
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    Handle<SpriteFrame> keep(frame);  // the frame may hold the only other reference to the texture
    setTexture(frame->texture());
    setTextureRect(frame->rectInPixels(), frame->isRotated(), frame->originalSizeInPixels());
    // Must come last, because setTextureRect has just reset the offset to zero.
    offsetInPixels_ = frame->offsetInPixels();
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::shared().frame(name);
    if (!frame) {
        logf(LogLevel::Error, "sprites", "no sprite frame named \"{}\"", name);
        return;
    }
    setSpriteFrame(frame);
}

SpriteFrame* Sprite::spriteFrame() const {
    return SpriteFrame::create(texture_.get(), rect_, rotated_, offsetInPixels_, untrimmedInPixels_);
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    // Offset and untrimmed size are not compared: frames that share texture, rectangle and
    // rotation count as the same.
    return frame && texture_ == frame->texture() && frame->rectInPixels() == rect_ && frame->isRotated() == rotated_;
}

Rect Sprite::quadRect() const {
    float s = contentScale();
    // Width and height are not swapped for a rotated frame; the rotation only affects the texture
    // coordinates.
    Size quad = rect_.size / s;
    // Centre of the trimmed image relative to the untrimmed one, y up; flips mirror it.
    Vec2 offset = offsetInPixels_ / s;
    if (flippedX_) offset.x = -offset.x;
    if (flippedY_) offset.y = -offset.y;
    // With a scale of 2, an untrimmed size of 200x160 pixels, a rectangle of 120x100 and an offset
    // of (10, -4), the quad is 60x50 points at (25, 13) inside a 100x80 content; flipped in x it
    // moves to x = 15.
    return {(contentSize().width - quad.width) / 2 + offset.x, (contentSize().height - quad.height) / 2 + offset.y,
            quad.width, quad.height};
}

// ---- drawing ----

void Sprite::quadTextureCoords(Vec2 (&uv)[4]) const {
    if (!texture_) {
        for (auto& p : uv) p = Vec2();
        return;
    }
    SpriteFrame::textureCoords(*texture_, rect_, rotated_, uv);
    // The positions stay put and the image is mirrored by exchanging left and right corners. With
    // both flips each corner ends up with the coordinates of the one diagonally opposite.
    if (flippedX_) {
        std::swap(uv[0], uv[1]);
        std::swap(uv[3], uv[2]);
    }
    if (flippedY_) {
        std::swap(uv[0], uv[3]);
        std::swap(uv[1], uv[2]);
    }
}

void Sprite::draw(DrawList& list, const Affine& transform) {
    Rect q = quadRect();
    if (q.size.empty()) return;
    // Same corner order as the texture coordinates: bottom-left, bottom-right, top-right,
    // top-left.
    const Vec2 pos[4] = {transform.apply({q.minX(), q.minY()}), transform.apply({q.maxX(), q.minY()}),
                         transform.apply({q.maxX(), q.maxY()}), transform.apply({q.minX(), q.maxY()})};
    Vec2 uv[4];
    quadTextureCoords(uv);
    list.addQuad(texture_.get(), pos, uv, drawColor(), blend_, globalZ());
    // Has to follow addQuad, since the mask is attached to the last command in the list.
    if (columnMask_) list.commands().back().columnMask = columnMask_.get();
}

}  // namespace engine
