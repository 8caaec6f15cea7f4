/*
 * Follows one press from begin to release and turns it into callbacks. ownerTouchBegan tests the
 * event's target for a hit, reports the press and starts the keep-touch wait on the node;
 * ownerTouchMoved drops small moves and stops the wait once the finger leaves; ownerTouchEnded
 * works out a flick and a touch result and reports both. The steps share the press location, the
 * times and moved_, which the began step prepares, so the later steps make sense only after a
 * began that returned true.
 */
#include "ui/TouchBase.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Invoke.h"
#include "engine/Node.h"
#include "engine/Series.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "engine/Wait.h"
#include "ui/LWFNodeEx.h"
#include "ui/SystemUtils.h"
#include "ui/TouchClock.h"

// The visible size is read once, so flick distances stay relative to the size at construction.
// director_ is declared before visibleSize_ and is therefore already set when the size is read.
TouchBase::TouchBase() : director_(&engine::Director::shared()), visibleSize_(director_->visibleSize()) {}

TouchBase::~TouchBase() = default;

void TouchBase::setTouchCallbackFunc(TouchResult result, Callback callback) {
    touchCallbacks_[result] = std::move(callback);
}

void TouchBase::setFlickCallbackFunc(FlickResult result, Callback callback) {
    flickCallbacks_[result] = std::move(callback);
}

void TouchBase::removeTouchCallbackFunc() { touchCallbacks_.clear(); }

void TouchBase::removeFlickCallbackFunc() { flickCallbacks_.clear(); }

void TouchBase::setKeepTouchCallbackFunc(Callback callback, float seconds) {
    keepTouchCallback_ = std::move(callback);
    keepTouchTime_ = seconds;
}

void TouchBase::setKeepTouchEndCallbackFunc(std::function<void()> callback) {
    keepTouchEndCallback_ = std::move(callback);
}

void TouchBase::setSwallowTouches(bool swallow) {
    if (touchListener_) touchListener_->setSwallowsTouches(swallow);
}

bool TouchBase::onTouchBegan(engine::Touch* touch, engine::Event* event, std::vector<TouchResult>& results) {
    if (!enabled_) return false;
    engine::Node* target = event ? event->currentTarget() : nullptr;
    if (!target) return false;
    engine::Vec2 location = touch->location();
    // The node's box is in its parent's space, so the touch must be taken there before the test.
    engine::Vec2 inParent = target->parent() ? target->parent()->toNodeSpace(location) : location;
    // A movie node draws its stage around its own anchor, which the node's box does not know.
    auto* movie = dynamic_cast<LWFNodeEx*>(target);
    const engine::Rect box = movie ? movie->getBoundingBox() : target->boundingBox();
    if (!box.contains(inParent)) {
        touching_ = 0;
        return false;
    }
    pressLocation_ = location;
    touchKeepCount_ = 0;
    touching_ = 1;
    // Zero stands for no move yet: a release without a move then lies far more than kFlickTime
    // after it and cannot be a flick.
    lastMoveTime_ = 0;
    lastFlickResult_ = NoFlick;
    lastEvent_ = event;
    results.push_back(TouchBegan);

    // The second press must begin soon after the first press (not after its release).
    const double now = TouchClock::nowMillis();
    // Presses at 1000 and 1400 ms are 400 ms apart and add DoubleTouch to TouchBegan. Clearing
    // tapPending_ makes a third quick press start a new sequence rather than a second double
    // touch. sequenceStart_ stays at 1000, so the release of the second press is timed from the
    // first one.
    if (tapPending_ && now - sequenceStart_ < kDoubleTouchEnableTime) {
        results.push_back(DoubleTouch);
        tapPending_ = false;
    } else {
        tapPending_ = true;
        sequenceStart_ = now;
    }
    moved_ = false;
    return true;
}

bool TouchBase::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    // Set before the area check, so a move inside the node also rules out a short touch and the
    // keep-touch callback for this press.
    moved_ = true;
    lastMoveTime_ = TouchClock::nowMillis();
    engine::Node* target = event ? event->currentTarget() : nullptr;
    if (!target) return false;
    // The node's own size around its anchor, unscaled, as the player sees its box.
    engine::Vec2 centre = target->parent() ? target->parent()->toWorldSpace(target->position()) : target->position();
    const engine::Size& size = target->contentSize();
    engine::Rect area(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    if (area.contains(touch->location())) return true;
    touching_ = 0;
    touchKeepCount_ = 0;
    return false;
}

void TouchBase::onTouchEnded(engine::Touch* touch, engine::Event* event, FlickResult& flick, TouchResult& result) {
    const double now = TouchClock::nowMillis();
    const float dx = touch->location().x - pressLocation_.x;
    const float dy = touch->location().y - pressLocation_.y;
    const bool recentMove = now - lastMoveTime_ < kFlickTime;
    // The longer axis decides, and equal distances give no flick. The distance is a percentage of
    // the visible size on that axis: in a view 960 wide, a dx of -96 is 10 percent, above the
    // default 6, and gives FlickLeft if the last move was under 500 ms ago.
    if (std::fabs(dx) > std::fabs(dy) && std::fabs(dx / visibleSize_.width) * 100 > flickMoveValue_ && recentMove &&
        dx != 0) {
        flick = dx < 0 ? FlickLeft : FlickRight;
    } else if (std::fabs(dx) < std::fabs(dy) && std::fabs(dy / visibleSize_.height) * 100 > flickMoveValue_ &&
               recentMove && dy != 0) {
        flick = dy < 0 ? FlickDown : FlickUp;
    }
    const double t = now - sequenceStart_;
    // With the default limits a still press of 900 ms is a ShortTouch, and one of 1500 ms or more
    // is a LongTouch whether or not the finger moved. A moved press of 900 ms is neither, and
    // result keeps the caller's value.
    if (t < shortTouchTime_ && !moved_) {
        result = ShortTouch;
    } else if (t >= longTouchTime_) {
        result = LongTouch;
    }
    touching_ = 0;
    touchKeepCount_ = 0;
}

void TouchBase::setTouchResult(TouchResult result, engine::Node* sender) {
    // The result is recorded even while disabled; only the callback is held back.
    lastTouchResult_ = result;
    auto it = touchCallbacks_.find(result);
    if (enabled_ && it != touchCallbacks_.end() && it->second) it->second(sender);
}

void TouchBase::setFlickResult(FlickResult result, engine::Node* sender) {
    lastFlickResult_ = result;
    auto it = flickCallbacks_.find(result);
    if (enabled_ && it != flickCallbacks_.end() && it->second) it->second(sender);
}

void TouchBase::createKeepTouchCallback(engine::Node* node) {
    if (!keepTouchCallback_ || !node) return;
    // The wait belongs to the node's actions, and its tag is how removeKeepTouchCallback finds it
    // again. The lambda holds plain pointers, so this object and the node must both outlive the
    // wait.
    auto* wait = engine::Series::create(
        {engine::Wait::create(keepTouchTime_), engine::Invoke::create([this, node] { callbackKeepTouchEnd(node); })});
    wait->setTag(kKeepTouchActionTag);
    node->runAction(wait);
}

void TouchBase::callbackKeepTouchEnd(engine::Node* node) {
    // A move that stays inside the node does not stop the wait, so moved_ has to be checked when
    // the wait runs out.
    if (keepTouchCallback_ && !moved_) keepTouchCallback_(node);
}

void TouchBase::removeKeepTouchCallback(engine::Node* node) {
    if (!keepTouchCallback_) return;
    // With a keep-touch callback set, this runs at each release or leave, also when the finger was
    // lifted before the wait ran out.
    if (keepTouchEndCallback_) keepTouchEndCallback_();
    if (node) node->stopActionByTag(kKeepTouchActionTag);
}

bool TouchBase::ownerTouchBegan(engine::Touch* touch, engine::Event* event, engine::Node* node) {
    std::vector<TouchResult> results;
    if (!onTouchBegan(touch, event, results)) return false;
    engine::Node* sender = event->currentTarget();
    // The press is reported before a double touch, in the order onTouchBegan added them. The event
    // is not null here, since onTouchBegan refuses one without a target.
    for (TouchResult r : results) setTouchResult(r, sender);
    // A callback that took the node off the screen leaves it no wait: the wait would hold the
    // node, paused, for good.
    if (node && node->isRunning()) createKeepTouchCallback(node);
    return true;
}

bool TouchBase::ownerTouchMoved(engine::Touch* touch, engine::Event* event, engine::Node* node) {
    // A move refused by this check counts as still on the node: moved_ stays unset and the wait
    // goes on, so a slightly shaking finger can still tap.
    if (!SystemUtils::touchMovedCheck(touch)) return true;
    if (onTouchMoved(touch, event)) return true;
    removeKeepTouchCallback(node);
    return false;
}

void TouchBase::ownerTouchEnded(engine::Touch* touch, engine::Event* event, engine::Node* node) {
    // Both start as none because onTouchEnded writes only what it finds. One release can give
    // both: a swipe let go 1600 ms after the press, with its last move 100 ms earlier, reports the
    // flick first and then LongTouch.
    FlickResult flick = NoFlick;
    TouchResult result = NoTouch;
    onTouchEnded(touch, event, flick, result);
    engine::Node* sender = event ? event->currentTarget() : nullptr;
    if (flick != NoFlick) setFlickResult(flick, sender);
    if (result != NoTouch) setTouchResult(result, sender);
    removeKeepTouchCallback(node);
}

void TouchBase::installTouchListener(engine::Node* node, bool swallow,
                                     std::function<bool(engine::Touch*, engine::Event*)> began,
                                     std::function<void(engine::Touch*, engine::Event*)> moved,
                                     std::function<void(engine::Touch*, engine::Event*)> ended) {
    auto& dispatcher = engine::Director::shared().eventDispatcher();
    // Without this, a second install would leave two listeners, and the old handlers would go on
    // receiving touches.
    if (touchListener_) dispatcher.removeListener(touchListener_);
    touchListener_ = nullptr;
    auto* listener = engine::TouchListener::create();
    listener->setSwallowsTouches(swallow);
    listener->setBeganHandler(std::move(began));
    listener->setMovedHandler(std::move(moved));
    listener->setEndedHandler(std::move(ended));
    // The pointer is kept only when the dispatcher took the listener; otherwise it stays null and
    // setSwallowTouches does nothing.
    if (dispatcher.addNodeListener(listener, node)) touchListener_ = listener;
}
