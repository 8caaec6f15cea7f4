/*
 * Renders a picture and then a mask into an off-screen canvas and shows the resulting texture as
 * this sprite. The file-based factories load and scale the picture, then hand it to
 * createWithSprite, which runs init. init sets up mask_ and canvas_ before it calls createTexture,
 * because that method draws with both.
 */
#include "ui/MaskSprite.h"

#include <new>

#include "engine/Canvas.h"
#include "engine/Director.h"

MaskSprite::~MaskSprite() = default;

MaskSprite* MaskSprite::createWithSprite(const std::string& maskFile, engine::Sprite* sprite,
                                         const engine::Vec2& offset) {
    auto* node = new (std::nothrow) MaskSprite();
    // A failed init deletes the node here, so callers get either an autoreleased sprite or null.
    if (node && node->init(maskFile, sprite, offset)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

MaskSprite* MaskSprite::createWithFile(const std::string& maskFile, const std::string& imageFile) {
    return createWithFile(maskFile, imageFile, {0, 0}, 1.0f, 1.0f);
}

MaskSprite* MaskSprite::createWithFile(const std::string& maskFile, const std::string& imageFile,
                                       const engine::Vec2& offset) {
    return createWithFile(maskFile, imageFile, offset, 1.0f, 1.0f);
}

MaskSprite* MaskSprite::createWithFile(const std::string& maskFile, const std::string& imageFile,
                                       const engine::Vec2& offset, float scale) {
    return createWithFile(maskFile, imageFile, offset, scale, scale);
}

MaskSprite* MaskSprite::createWithFile(const std::string& maskFile, const std::string& imageFile,
                                       const engine::Vec2& offset, float scaleX, float scaleY) {
    engine::Sprite* sprite = engine::Sprite::create(imageFile);
    if (!sprite) return nullptr;
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    return createWithSprite(maskFile, sprite, offset);
}

// Changes the caller's sprite: its anchor and position are overwritten, and its flip may be too.
// Its scale is kept, which is how the factories' scale takes effect.
bool MaskSprite::init(const std::string& maskFile, engine::Sprite* sprite, const engine::Vec2& offset) {
    if (!sprite) return false;
    const float f = engine::Director::shared().contentScaleFactor();
    mask_ = engine::Sprite::create(maskFile);
    if (!mask_) return false;
    const engine::Size size = mask_->contentSize();
    const float w = size.width, h = size.height;
    mask_->setAnchor({0.5f, 0.5f});
    mask_->setPosition(w / 2, h / 2);
    // Multiply blending combines the mask with what the canvas already holds, so the mask has to
    // be drawn after the picture.
    mask_->setBlendMode(engine::BlendMode::Multiply);

    canvas_ = engine::Canvas::create(w, h);
    if (!canvas_) return false;
    canvas_->sprite()->setAnchor({0, 0});
    canvas_->setAnchor({0.5f, 0.5f});

    sprite->setAnchor({0.5f, 0.5f});
    // Converts the pixel offset to points and turns the downward y into the canvas's upward one.
    // With a 100x100 mask, a scale factor of 2 and offset (10, 20), the centre lands at (55, 40).
    sprite->setPosition(offset.x / f + w / 2, h - (h / 2 + offset.y / f));
    // This node shows the canvas's texture directly, not through the canvas's own sprite, so a
    // flip set on that sprite has to be drawn into the contents instead.
    if (canvas_->sprite()->isFlippedY()) {
        mask_->setFlippedY(true);
        sprite->setFlippedY(true);
    }
    engine::Texture* texture = createTexture(sprite);
    return texture && engine::Sprite::init(texture, engine::Rect(0, 0, texture->width(), texture->height()), false);
}

engine::Texture* MaskSprite::createTexture(engine::Sprite* sprite) {
    // Starts from full transparency, so areas the picture does not cover stay empty.
    canvas_->beginWithClear(engine::Color4F(0, 0, 0, 0));
    canvas_->render(sprite);
    canvas_->render(mask_.get());
    canvas_->end();
    engine::Texture* texture = canvas_->texture();
    if (texture) texture->setLinearFilter(true);
    return texture;
}
