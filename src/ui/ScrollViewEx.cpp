/*
 * Passes each touch both to TouchBase, which works out results and flicks, and to ScrollLayer,
 * which scrolls. Results are reported before ScrollLayer gets the end of the touch, and each
 * handler holds the view while callbacks run.
 */
#include "ui/ScrollViewEx.h"

#include "engine/Event.h"
#include "ui/SystemUtils.h"

ScrollViewEx* ScrollViewEx::create(const engine::Size& viewSize, engine::Node* container) {
    return engine::createObject<ScrollViewEx>(viewSize, container);
}

ScrollViewEx::~ScrollViewEx() = default;

void ScrollViewEx::setTouchCallbackFuncAddPosition(TouchResult result, Callback callback) {
    callbacks_[result] = std::move(callback);
}

void ScrollViewEx::removeTouchCallbackFuncAddPosition() { callbacks_.clear(); }

bool ScrollViewEx::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // A callback may take the view off the screen: it lives to the end of this touch step.
    engine::Handle<ScrollViewEx> keep(this);
    // A touch refused here never reaches the scroll layer.
    if (!ownerTouchBegan(touch, event, this)) return false;
    return engine::ui::ScrollLayer::onTouchBegan(touch, event);
}

void ScrollViewEx::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (!SystemUtils::touchMovedCheck(touch)) return;
    engine::Handle<ScrollViewEx> keep(this);
    ownerTouchMoved(touch, event, this);
    engine::ui::ScrollLayer::onTouchMoved(touch, event);
}

void ScrollViewEx::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    engine::Handle<ScrollViewEx> keep(this);
    FlickResult flick = NoFlick;
    TouchResult result = NoTouch;
    TouchBase::onTouchEnded(touch, event, flick, result);
    engine::Node* target = event ? event->currentTarget() : this;
    if (flick != NoFlick) setFlickResult(flick, target);
    // A flick is reported even after a drag, a touch result only without one.
    if (result != NoTouch && !isTouchMoved()) {
        setTouchResult(result, target);
        auto it = callbacks_.find(result);
        if (it != callbacks_.end() && it->second) {
            // A copy, since the callback may replace or clear the entries of callbacks_ while it
            // runs.
            Callback callback = it->second;
            callback(target, touch);
        }
    }
    // The long-press wait is dropped at release whether or not a result was reported.
    removeKeepTouchCallback(this);
    engine::ui::ScrollLayer::onTouchEnded(touch, event);
}
