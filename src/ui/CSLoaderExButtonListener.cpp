/*
 * Sorts a button's raw touch events into results by timing and runs the sound and callback stored
 * for each result. A press records its start time and zooms the button's children, moves across
 * the edge switch the zoom, and the release compares times to choose double, short or long. State
 * is updated before a callback runs, because the callback may close the layout and destroy this
 * listener. Times are in milliseconds.
 */
#include "ui/CSLoaderExButtonListener.h"

#include "engine/Scale.h"
#include "engine/ui/Button.h"
#include "ui/TouchClock.h"
#include "ui/UISound.h"

void CSLoaderExButtonListener::setButtonListener(engine::ui::Button* button, CSLoaderExButtonListener* listener) {
    if (!button || !listener) return;
    // The button gets a weak hold on a cell containing the listener's address. The cell goes with
    // the listener, so later events find nothing and are dropped. Locking keeps the cell alive
    // during a call, not the listener itself.
    std::weak_ptr<CSLoaderExButtonListener*> weak = listener->self_;
    button->setTouchEventCallback([weak](engine::ui::Widget* sender, engine::ui::TouchEventType type) {
        if (auto alive = weak.lock()) (*alive)->callbackButton(sender, type);
    });
    // The scale is read once, at binding; later changes to the button's scale are not followed.
    listener->baseScaleX_ = button->scaleX();
    listener->baseScaleY_ = button->scaleY();
}

void CSLoaderExButtonListener::setTouchCallbackFunc(TouchResult result, Callback callback) {
    setTouchCallbackFunc(result, std::move(callback), 0, 0);
}

void CSLoaderExButtonListener::setTouchCallbackFunc(TouchResult result, Callback callback, int soundType, int cueId) {
    callbacks_[result] = TouchCallBack{std::move(callback), soundType, cueId};
}

void CSLoaderExButtonListener::callbackButton(engine::Node* sender, engine::ui::TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Button*>(sender);
    // Disabled or dimmed buttons ignore every event type, not just the press.
    if (!button || !button->isEnabled() || !button->isBright()) return;
    switch (type) {
        case engine::ui::TouchEventType::Began: onTouchBegan(button); break;
        case engine::ui::TouchEventType::Moved: onTouchMoved(button); break;
        case engine::ui::TouchEventType::Ended: onTouchEnded(button); break;
        case engine::ui::TouchEventType::Cancelled: onTouchCanceled(button); break;
    }
}

void CSLoaderExButtonListener::setTouchResult(TouchResult result, engine::Node* sender) {
    auto it = callbacks_.find(result);
    if (it == callbacks_.end()) return;
    // A copy: the callback may replace this entry, or close the layout that owns this listener.
    TouchCallBack entry = it->second;
    // The sound comes before the callback, and nothing of this object is touched after the
    // callback returns.
    if (entry.soundType != UISound::kNoSound) UISound::play(entry.soundType, entry.cueId);
    if (entry.callback) entry.callback(sender);
}

void CSLoaderExButtonListener::zoomChildren(engine::ui::Button* button) const {
    const float zoom = button->zoomScale();
    // The loop may start actions that change nothing in the list; a copy keeps it steady anyway.
    std::vector<engine::Node*> children = button->children();
    for (engine::Node* child : children) {
        // Ends an unfinished zoom so that two do not compete, but also stops other actions on the
        // child. The target adds the zoom to the base: 1 and 0.1 give 1.1.
        child->stopAllActions();
        child->runAction(engine::Scale::to(kZoomActionTimeStep, baseScaleX_ + zoom, baseScaleY_ + zoom));
    }
}

void CSLoaderExButtonListener::resetChildren(engine::ui::Button* button) const {
    std::vector<engine::Node*> children = button->children();
    for (engine::Node* child : children) {
        child->stopAllActions();
        // Set at once, without an action.
        child->setScaleX(baseScaleX_);
        child->setScaleY(baseScaleY_);
    }
}

void CSLoaderExButtonListener::onTouchBegan(engine::ui::Button* button) {
    zoomChildren(button);
    pressedInside_ = true;
    pressStartTime_ = TouchClock::nowMillis();
    setTouchResult(TouchBegan, button);
}

void CSLoaderExButtonListener::onTouchMoved(engine::ui::Button* button) {
    const bool inside = button->hitTest(button->touchMovePosition());
    // Only a crossing of the edge acts; otherwise each move would restart the zoom.
    if (inside != pressedInside_) {
        if (inside) zoomChildren(button);
        else resetChildren(button);
    }
    pressedInside_ = inside;
}

void CSLoaderExButtonListener::onTouchEnded(engine::ui::Button* button) {
    if (pressedInside_) {
        resetChildren(button);
        pressedInside_ = false;
    }
    const double now = TouchClock::nowMillis();
    // The gap runs from the short release to the next press. Press at 0, release at 200, press at
    // 500: 300 is under 500, so this release is a double touch, however long it was held. Clearing
    // the state makes a third quick tap start afresh as a short one.
    if (lastReleaseWasShort_ && pressStartTime_ - shortReleaseTime_ < kDoubleTouchEnableTime) {
        shortReleaseTime_ = 0;
        lastReleaseWasShort_ = 0;
        setTouchResult(DoubleTouch, button);
    } else if (now - pressStartTime_ < kShortTouchEnableDefaultTime) {
        lastReleaseWasShort_ = 1;
        shortReleaseTime_ = now;
        setTouchResult(ShortTouch, button);
    } else {
        shortReleaseTime_ = 0;
        lastReleaseWasShort_ = 0;
        setTouchResult(LongTouch, button);
    }
}

// A cancelled touch yields no result and also disarms a pending double touch.
void CSLoaderExButtonListener::onTouchCanceled(engine::ui::Button* button) {
    if (pressedInside_) resetChildren(button);
    pressedInside_ = false;
    shortReleaseTime_ = 0;
    lastReleaseWasShort_ = 0;
}
