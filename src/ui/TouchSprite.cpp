/*
 * Shows an image that scales while pressed and passes its touches to the common touch steps. The
 * public scale setters record a base per axis, and applyScale shows that base times a factor
 * without changing it. A press applies the touch scale; leaving the sprite or releasing goes back
 * to factor 1.
 */
#include "ui/TouchSprite.h"

#include "engine/Director.h"
#include "engine/FileSystem.h"
#include "engine/TouchListener.h"

TouchSprite* TouchSprite::create(const std::string& file, bool swallow) {
    return engine::createObject<TouchSprite>(file, swallow);
}

TouchSprite::~TouchSprite() = default;

bool TouchSprite::init(const std::string& file, bool swallow) {
    // The texture cache would stand a placeholder in for a missing image; a button must not.
    if (file.empty() || !engine::FileSystem::shared().fileExists(file)) return false;
    // The probe only supplies the texture and its rectangle, with which this sprite is then set
    // up.
    engine::Sprite* probe = engine::Sprite::create(file);
    if (!probe || !probe->texture()) return false;
    if (!Sprite::init(probe->texture(), probe->textureRect(), false)) return false;
    installTouchListener(
        this, swallow, [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); });
    return true;
}

void TouchSprite::setScaleX(float scale) {
    baseScaleX_ = scale;
    Sprite::setScaleX(scale);
}

void TouchSprite::setScaleY(float scale) {
    baseScaleY_ = scale;
    Sprite::setScaleY(scale);
}

void TouchSprite::setScaleZ(float scale) {
    baseScaleZ_ = scale;
    Sprite::setScaleZ(scale);
}

void TouchSprite::setScale(float scale) {
    baseScaleX_ = baseScaleY_ = baseScaleZ_ = scale;
    Sprite::setScale(scale);
    // Z is set explicitly to match the base recorded for all three axes; the two-argument overload
    // leaves Z alone.
    Sprite::setScaleZ(scale);
}

void TouchSprite::setScale(float scaleX, float scaleY) {
    baseScaleX_ = scaleX;
    baseScaleY_ = scaleY;
    Sprite::setScaleX(scaleX);
    Sprite::setScaleY(scaleY);
}

void TouchSprite::setEnabled(bool enabled, const engine::Color3& disabledColor) {
    TouchBase::setEnabled(enabled);
    // This replaces any tint set earlier, also when enabling.
    setColor(enabled ? engine::Color3::white() : disabledColor);
}

void TouchSprite::applyScale(float factor) {
    // The Sprite setters are called directly because the overrides here would record the scaled
    // value as the new base. With a base of 2 and a factor of 1.05 the sprite shows 2.1, and
    // factor 1 brings back exactly 2.
    Sprite::setScaleX(baseScaleX_ * factor);
    Sprite::setScaleY(baseScaleY_ * factor);
    Sprite::setScaleZ(baseScaleZ_ * factor);
}

bool TouchSprite::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!ownerTouchBegan(touch, event, this)) return false;
    applyScale(touchScale_);
    return true;
}

void TouchSprite::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    // Coming back onto the sprite does not enlarge it again; only a new press does.
    if (!ownerTouchMoved(touch, event, this)) applyScale(1.0f);
}

void TouchSprite::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    ownerTouchEnded(touch, event, this);
    // Runs after the callbacks, so a base scale set by one of them is the scale that remains.
    applyScale(1.0f);
}
