/*
 * Plays sparks from two fixed pools of effects, one for taps and one for spirals and trails, each
 * used in rotation. The touch callbacks only set state or play a single spark; update draws the
 * spiral while holdCounter_ is above 0. That counter is both the sign of a held finger and the
 * spiral's radius, so setting it to 0 ends the spiral. The spiral angle and the trail toggle are
 * static and carry over from touch to touch.
 */
#include "core/TouchEffect.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/BishamonVfxEx.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "ui/EngineUtils.h"
#include "ui/SystemUtils.h"

int TouchEffect::spiralAngle_ = 0;
bool TouchEffect::trailToggle_ = false;

TouchEffect::~TouchEffect() {
    // The dispatcher holds the listener too, and its callbacks lead to this layer, so it has to be
    // taken out before the layer is gone.
    if (listener_) engine::Director::shared().eventDispatcher().removeListener(listener_.get());
}

TouchEffect* TouchEffect::create() {
    auto* layer = new (std::nothrow) TouchEffect();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool TouchEffect::init() {
    if (!engine::Layer::init()) return false;
    setTag(kTag);
    auto* listener = engine::TouchListener::createFor(this, &TouchEffect::onTouchBegan, &TouchEffect::onTouchMoved,
                                                      &TouchEffect::onTouchEnded, &TouchEffect::onTouchCancelled);
    if (!listener) return false;
    listener->setSwallowsTouches(false);
    if (engine::Director::shared().eventDispatcher().addFixedListener(listener, kTouchPriority)) listener_ = listener;

    for (int i = 0; i < kTapEffectCount; ++i) {
        BishamonVfxEx* effect = BishamonVfxEx::create("touch", false);
        if (effect) {
            effect->setScale(kTapScale);
            addChild(effect);
        }
        // A missing effect still takes its slot, as null, so the pool sizes stay fixed; playNext
        // skips it but moves on.
        tapEffects_.push_back(effect);
    }
    for (int i = 0; i < kDragEffectCount; ++i) {
        BishamonVfxEx* effect = BishamonVfxEx::create("drag", false);
        if (effect) {
            effect->setScale(kDragScale);
            addChild(effect);
        }
        dragEffects_.push_back(effect);
    }
    scheduleUpdate();
    return true;
}

bool TouchEffect::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!enabled_) return false;
    moved_ = false;
    began_ = touch->location();
    holdCounter_ += 1;
    return true;
}

void TouchEffect::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!SystemUtils::touchMovedCheck(touch) || !enabled_) return;
    if (holdCounter_ != 0) {
        // The first real move ends the hold with one last spark at half the radius, so a count of
        // 31 draws at 15. playSpiral raises the count again, so the reset must come after it.
        holdCounter_ /= 2;
        playSpiral();
        holdCounter_ = 0;
    } else {
        // Only every second move leaves a spark, so the drag pool lasts longer before its effects
        // are reused.
        trailToggle_ = !trailToggle_;
        if (trailToggle_) playNext(dragEffects_, dragIndex_, touch->location());
    }
    moved_ = true;
}

void TouchEffect::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // A tap burst is played only if no move counted since the touch began; a cancelled touch plays
    // none.
    if (!moved_) {
        engine::Vec2 at = parent() ? parent()->toWorldSpace(touch->location()) : touch->location();
        playNext(tapEffects_, tapIndex_, at);
    }
    holdCounter_ = 0;
}

void TouchEffect::onTouchCancelled(engine::Touch*, engine::Event*) {
    moved_ = false;
    holdCounter_ = 0;
}

void TouchEffect::clearHeldTouchesOfOverlay() {
    // The cast gives null when there is no touch effect, and then nothing is done.
    if (auto* effect = dynamic_cast<TouchEffect*>(EngineUtils::_touchEffect)) effect->clearHeldTouches();
}

void TouchEffect::playNext(std::vector<BishamonVfxEx*>& effects, int& index, const engine::Vec2& position) {
    if (effects.empty()) return;
    if (BishamonVfxEx* effect = effects[index]) {
        effect->playVfx(0);
        effect->setPosition(position);
    }
    index = (index + 1) % static_cast<int>(effects.size());
}

void TouchEffect::playSpiral() {
    spiralAngle_ = (spiralAngle_ + kSpiralStep) % 360;
    // From a count of 1 the radius goes 1, 6, 11 and so on to 46, then stays at 50: the count
    // reaches 51 once, and min holds that spark to 50.
    const int radius = std::min(holdCounter_, kSpiralRadius);
    holdCounter_ = holdCounter_ < kSpiralRadius ? holdCounter_ + kSpiralGrowth : kSpiralRadius;
    const float radians = spiralAngle_ * 3.14159265f / 180.0f;
    playNext(dragEffects_, dragIndex_,
             began_ + engine::Vec2(radius * std::cos(radians), radius * std::sin(radians)));
}

void TouchEffect::update(float dt) {
    engine::Layer::update(dt);
    if (holdCounter_ > 0) playSpiral();
}
