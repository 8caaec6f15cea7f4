#include "engine/ui/StretchImage.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/NineSliceSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace engine::ui {

StretchImage* StretchImage::create() { return createObject<StretchImage>(); }

bool StretchImage::init() {
    if (!Node::init()) return false;
    setAnchor({0.5f, 0.5f});
    // The image is drawn by the sprite inside: the widget's tint and fade are the sprite's.
    setCascadeColor(true);
    setCascadeOpacity(true);
    return true;
}

bool StretchImage::loadImage(const std::string& name, TextureKind kind) {
    clearImage();
    if (name.empty()) return false;
    // A missing image stands in at the size the widget gives it, not the default placeholder's.
    if (kind == TextureKind::File && !contentSize().empty()) {
        float scale = Director::shared().contentScaleFactor();
        TextureCache::shared().load(name, static_cast<int>(std::lround(contentSize().width * scale)),
                                    static_cast<int>(std::lround(contentSize().height * scale)));
    }
    Sprite* sprite = kind == TextureKind::Frame ? Sprite::createWithFrameName(name) : Sprite::create(name);
    if (!sprite) return false;
    name_ = name;
    kind_ = kind;
    sprite_ = sprite;
    sprite_->setAnchor({0.5f, 0.5f});
    sprite_->setFlippedX(flippedX_);
    sprite_->setFlippedY(flippedY_);
    addChild(sprite_);
    rebuildSliced();
    if (contentSize().empty()) Node::setContentSize(sprite_->contentSize());
    layoutParts();
    return true;
}

void StretchImage::clearImage() {
    if (sprite_) removeChild(sprite_);
    if (sliced_) removeChild(sliced_);
    sprite_ = nullptr;
    sliced_ = nullptr;
    name_.clear();
}

Size StretchImage::originalSize() const { return sprite_ ? sprite_->contentSize() : Size(); }

void StretchImage::copyImageFrom(const Sprite* source) {
    if (!source) return;
    if (!sprite_) {
        sprite_ = Sprite::create();
        sprite_->setAnchor({0.5f, 0.5f});
        addChild(sprite_);
    }
    sprite_->setTexture(source->texture());
    sprite_->setTextureRect(source->textureRect(), source->isTextureRectRotated(),
                            source->textureRect().size);
    flippedX_ = source->isFlippedX();
    flippedY_ = source->isFlippedY();
    sprite_->setFlippedX(flippedX_);
    sprite_->setFlippedY(flippedY_);
    rebuildSliced();
    if (contentSize().empty()) Node::setContentSize(sprite_->contentSize());
    layoutParts();
}

void StretchImage::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    layoutParts();
}

void StretchImage::setCapInsets(const Rect& insets) {
    capInsets_ = insets;
    if (sliced_) sliced_->setCapInsets(insets);
}

void StretchImage::setFlippedX(bool flipped) {
    flippedX_ = flipped;
    if (sprite_) sprite_->setFlippedX(flipped);
}

void StretchImage::setFlippedY(bool flipped) {
    flippedY_ = flipped;
    if (sprite_) sprite_->setFlippedY(flipped);
}

void StretchImage::setContentSize(const Size& size) {
    Node::setContentSize(size);
    layoutParts();
}

void StretchImage::rebuildSliced() {
    if (sliced_) removeChild(sliced_);
    sliced_ = nullptr;
    if (!sprite_) return;
    SpriteFrame* frame = sprite_->spriteFrame();
    if (!frame) return;
    sliced_ = NineSliceSprite::createWithFrame(frame, capInsets_);
    if (!sliced_) return;
    sliced_->setAnchor({0.5f, 0.5f});
    addChild(sliced_);
}

void StretchImage::layoutParts() {
    Vec2 centre(contentSize().width / 2, contentSize().height / 2);
    if (sprite_) {
        sprite_->setVisible(!scale9_ || !sliced_);
        sprite_->setPosition(centre);
        Size own = sprite_->contentSize();
        sprite_->setScaleX(own.width > 0 ? contentSize().width / own.width : 1);
        sprite_->setScaleY(own.height > 0 ? contentSize().height / own.height : 1);
    }
    if (sliced_) {
        sliced_->setVisible(scale9_);
        sliced_->setPosition(centre);
        sliced_->setPreferredSize(contentSize());
    }
}

}  // namespace engine::ui
