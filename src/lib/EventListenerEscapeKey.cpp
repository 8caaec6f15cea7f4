#include "lib/EventListenerEscapeKey.h"

#include "engine/Director.h"

namespace qfn {

EventListenerEscapeKey* EventListenerEscapeKey::create() { return engine::createObject<EventListenerEscapeKey>(); }

bool EventListenerEscapeKey::init() {
    setReleasedHandler([this](engine::KeyCode code, engine::Event* event) { onRelease(code, event); });
    return true;
}

EventListenerEscapeKey::~EventListenerEscapeKey() {
    if (scheduled_) engine::Director::shared().scheduler().unscheduleUpdate(this);
}

EventListenerEscapeKey* EventListenerEscapeKey::clone() const {
    EventListenerEscapeKey* copy = create();
    if (copy) copy->setCallback(callback_);
    return copy;
}

void EventListenerEscapeKey::setEventInterval(float seconds) {
    interval_ = seconds;
    if (scheduled_) return;
    scheduled_ = true;
    engine::Director::shared().scheduler().scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });
}

void EventListenerEscapeKey::update(float dt) {
    if (elapsed_ < interval_) elapsed_ += dt;
}

void EventListenerEscapeKey::onRelease(engine::KeyCode code, engine::Event* event) {
    if (code != engine::KeyCode::Back || !callback_) return;
    if (interval_ > elapsed_) return;
    elapsed_ = 0.0f;
    // The callback may drop the last reference to this listener (a popup removing itself).
    Callback callback = callback_;
    callback(event);
}

}  // namespace qfn
