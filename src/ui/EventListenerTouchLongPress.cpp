/*
 * Detects a hold by counting frame time while a finger is down. A touch that begins on the node
 * clears the clock and resumes the update; moving away, release, cancel or reaching the time
 * pauses it until the next touch.
 */
#include "ui/EventListenerTouchLongPress.h"

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"
#include "ui/SystemUtils.h"

EventListenerTouchLongPress* EventListenerTouchLongPress::create() {
    return engine::createObject<EventListenerTouchLongPress>();
}

bool EventListenerTouchLongPress::init() {
    setSwallowsTouches(true);
    scheduler_ = &engine::Director::shared().scheduler();
    scheduler_->scheduleUpdate(this, 0, true, [this](float dt) { update(dt); });
    setBeganHandler([this](engine::Touch* touch, engine::Event* event) {
        engine::Node* node = event ? event->currentTarget() : nullptr;
        if (!node) return false;
        // boundingBox() is in the parent's coordinates, so the touch is converted to that space
        // first; a node without a parent is tested with the raw location.
        engine::Vec2 inParent = node->parent() ? node->parent()->toNodeSpace(touch->location()) : touch->location();
        if (!node->boundingBox().contains(inParent)) return false;
        elapsed_ = 0;
        scheduler_->resumeTarget(this);
        return true;
    });
    setMovedHandler([this](engine::Touch* touch, engine::Event*) {
        if (SystemUtils::touchMovedCheck(touch)) scheduler_->pauseTarget(this);
    });
    setEndedHandler([this](engine::Touch*, engine::Event*) { scheduler_->pauseTarget(this); });
    setCancelledHandler([this](engine::Touch*, engine::Event*) { scheduler_->pauseTarget(this); });
    return true;
}

EventListenerTouchLongPress::~EventListenerTouchLongPress() {
    // Null when init never ran; nothing was scheduled then.
    if (!scheduler_) return;
    // The pause mark is kept by address; a later object at this address must not inherit it.
    scheduler_->resumeTarget(this);
    scheduler_->unscheduleUpdate(this);
}

void EventListenerTouchLongPress::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ > _longPressTime) {
        // Pausing before the call keeps later frames from reporting the same hold again.
        scheduler_->pauseTarget(this);
        if (_longPressCallback) _longPressCallback();
    }
}
