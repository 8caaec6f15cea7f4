/*
 * Builds an icon's picture from a list of image paths: a single path is loaded as the sprite's
 * texture, several are drawn over one another into a canvas whose texture the sprite takes. The
 * lock mark, the extra node and the badge are then added as children and placed by iconSize_, not
 * by the texture's size. Touches are first checked against touchArea_ and then passed to the owner
 * calls with this icon as the sender.
 */
#include "ui/BaseIconSprite.h"

#include <cmath>
#include <new>

#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "ui/LabelBMFontEx.h"

BaseIconSprite* BaseIconSprite::create(const InitData& data, bool swallow) {
    return engine::createObject<BaseIconSprite>(data, swallow);
}

BaseIconSprite::~BaseIconSprite() = default;

bool BaseIconSprite::init(const InitData& data, bool swallow) {
    // Stored before anything is built, because initFromImage, initComposed and the marks read
    // these fields.
    imagePaths_ = data.imagePaths;
    iconSize_ = data.size;
    lock_ = data.lock;
    badgeNumber_ = data.badge;
    if (imagePaths_.empty()) return false;
    // One empty path fails the whole icon, even if the other layers are usable.
    for (const std::string& path : imagePaths_) {
        if (path.empty()) return false;
    }
    if (!(imagePaths_.size() == 1 ? initFromImage(imagePaths_.front()) : initComposed())) return false;

    // Anchored at its right middle, the mark sits flush against the icon's right edge at half
    // height.
    if (lock_) addImage(kLockImage, {1.0f, 0.5f}, {iconSize_.width, iconSize_.height * 0.5f});
    // Added after the lock mark and before the badge, which sets the order of the children.
    if (engine::Node* other = otherNodeCreateFunc()) addChild(other);
    showBadge();
    initTouchEvent(swallow);
    const engine::Size visible = engine::Director::shared().visibleSize();
    touchArea_ = engine::Rect(0, 0, visible.width, visible.height);
    return true;
}

bool BaseIconSprite::initFromImage(const std::string& path) {
    // Turns points into pixels for the requested size: at factor 2, 61.2 points are 122.4 pixels,
    // rounded to 122.
    const float f = engine::Director::shared().contentScaleFactor();
    // A missing thumbnail stands in as a placeholder of the icon's own size.
    engine::Texture* texture = engine::TextureCache::shared().load(
        path, static_cast<int>(std::lround(iconSize_.width * f)), static_cast<int>(std::lround(iconSize_.height * f)));
    if (!texture) return false;
    return engine::Sprite::init(texture, engine::Rect(0, 0, texture->pixelSize().width, texture->pixelSize().height),
                                false);
}

bool BaseIconSprite::initComposed() {
    const float w = iconSize_.width;
    const float h = iconSize_.height;
    // A temporary parent that is never added to the scene; it only gathers the layers for one
    // render into the canvas.
    engine::Node* holder = engine::Node::create();
    if (!holder) return false;
    holder->setContentSize(iconSize_);
    holder->setAnchor({0.5f, 0.5f});
    holder->setPosition(w * 0.5f, h * 0.5f);
    for (const std::string& path : imagePaths_) {
        engine::Sprite* layer = engine::Sprite::create(path);
        // A layer that cannot be made fails the composition, so no partial icon is shown.
        if (!layer) return false;
        const engine::Size& size = layer->contentSize();
        layer->setPosition(w * 0.5f, h * 0.5f);
        // Each axis has its own scale, so a layer of another shape is stretched to fill the icon:
        // 136x68 on a 68x68 icon gets 0.5 and 1. A side of zero keeps scale 1 to avoid dividing by
        // zero.
        layer->setScaleX(size.width > 0 ? w / size.width : 1.0f);
        layer->setScaleY(size.height > 0 ? h / size.height : 1.0f);
        // The order of the paths is the order of drawing, with the first at the bottom.
        holder->addChild(layer);
    }
    engine::Canvas* canvas = engine::Canvas::create(w, h);
    if (!canvas) return false;
    canvas->begin();
    canvas->render(holder);
    canvas->end();
    engine::Texture* texture = canvas->texture();
    const engine::Rect whole(0, 0, texture->pixelSize().width, texture->pixelSize().height);
    if (!engine::Sprite::init(texture, whole, false)) return false;
    // The canvas has whole pixels; the icon keeps its own size (61.2 points is 122.4 pixels).
    const float f = engine::Director::shared().contentScaleFactor();
    setTextureRect(whole, false, engine::Size(w * f, h * f));
    // The canvas keeps its rows bottom-up.
    setFlippedY(true);
    // Blends neighbouring pixels, which matters because the icon's size need not match the
    // canvas's whole pixels.
    texture->setLinearFilter(true);
    return true;
}

// front() is undefined on an empty list, hence the check.
std::string BaseIconSprite::getIconPath() const { return imagePaths_.empty() ? "" : imagePaths_.front(); }

engine::Sprite* BaseIconSprite::addImage(const std::string& path, const engine::Vec2& anchor,
                                         const engine::Vec2& position, int tag) {
    engine::Sprite* image = engine::Sprite::create(path);
    if (!image) return nullptr;
    image->setAnchor(anchor);
    image->setPosition(position);
    // The default of -1 leaves the child untagged.
    if (tag >= 0) image->setTag(tag);
    addChild(image);
    return image;
}

void BaseIconSprite::showNew() { addImage(kNewImage, {0.5f, 1.0f}, {iconSize_.width * 0.5f, iconSize_.height}, kNewTag); }

void BaseIconSprite::showBadge() { showBadge(badgeNumber_); }

void BaseIconSprite::showBadge(int number) {
    // For a 68x68 icon the badge's position is (60.2, 58.2), near the top right corner. The call
    // is qualified because the overloads of this class hide the base one.
    BaseBadgeIcon::showBadge(number, this, {iconSize_.width * 0.9f - 1.0f, iconSize_.height * 0.9f - 3.0f});
}

void BaseIconSprite::initTouchEvent(bool swallow) {
    // The lambdas keep a bare pointer to this icon, so the listener must not outlive it.
    installTouchListener(
        this, swallow, [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); });
}

bool BaseIconSprite::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // The owner is asked only about touches inside the area.
    if (!touchArea_.contains(touch->location())) return false;
    return ownerTouchBegan(touch, event, this);
}

void BaseIconSprite::onTouchMoved(engine::Touch* touch, engine::Event* event) { ownerTouchMoved(touch, event, this); }

void BaseIconSprite::onTouchEnded(engine::Touch* touch, engine::Event* event) { ownerTouchEnded(touch, event, this); }

// A fully transparent layer that serves as a container. On a 68-point icon it is 54.4 wide and
// reaches from y = 5 down to -8.5, so most of it hangs below the icon.
engine::Node* BaseIconSprite::addStatusStrip() {
    engine::ColorLayer* strip = engine::ColorLayer::create({0, 0, 0, 0}, iconSize_.width * 0.8f, 13.5f);
    // The anchor has to count for positioning, or the top-centre anchor set next would not place
    // the strip.
    strip->setAnchorIgnoredForPosition(false);
    strip->setAnchor({0.5f, 1.0f});
    strip->setPosition(iconSize_.width * 0.5f, 5.0f);
    addChild(strip);
    return strip;
}

// The caption is an image path, not text. The two parts are independent: if one cannot be made,
// the other is still added.
void BaseIconSprite::fillStatusStrip(engine::Node* strip, const std::string& caption, int number) {
    if (engine::Sprite* image = engine::Sprite::create(caption)) {
        image->setAnchor({0, 0});
        strip->addChild(image);
    }
    if (engine::Node* label = createNumberLabel(number)) {
        label->setAnchor({1, 0});
        label->setPosition(strip->contentSize().width, 0);
        strip->addChild(label);
    }
}

engine::Node* BaseIconSprite::createNumberLabel(int number) { return LabelBMFontEx::create(number, kNumberFont); }

engine::Node* BaseIconSprite::addCountLabel(int count) {
    engine::Node* label = createNumberLabel(count);
    if (!label) return nullptr;
    label->setAnchor({0.5f, 0});
    label->setPosition(iconSize_.width * 0.5f, 0);
    addChild(label);
    return label;
}
