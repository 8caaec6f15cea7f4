/*
 * Scrolls an inner panel behind a clipping panel, by finger or from code. A touch comes in through
 * the onTouch handlers, or through interceptTouchEvent() when a widget inside took it, and both
 * lead to the same press, move and release steps. The release chooses what follows: a timed scroll
 * back into bounds, inertia from the recent moves, or nothing. update() carries these on frame by
 * frame, the timed scroll first, and moves them through moveInner(), which reports a changed
 * position.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

namespace engine::ui {

namespace {
// Inertia: the speed kept after each 1/30 s, and the speed (points a second) at which it stops.
constexpr float kInertiaKeepPerFrame = 0.9f;
constexpr float kInertiaStopSpeed = 10;
// Only the last moves before the release count for the release speed.
constexpr double kVelocityWindow = 0.1;
// Past the ends a drag moves the container by this share of the finger's movement.
constexpr float kOverDragFactor = 0.5f;
}  // namespace

ScrollView* ScrollView::create() { return createObject<ScrollView>(); }

bool ScrollView::init() {
    if (!Panel::init()) return false;
    inner_ = Panel::create();
    inner_->setAnchor({0, 0});
    // addChild() forwards to inner_ from the moment it is set, so the inner panel itself goes in
    // through addPart().
    addPart(inner_, 0);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

// ---- inner container ----

void ScrollView::setInnerContainerSize(const Size& size) {
    Size view = contentSize();
    Size inner(std::max(size.width, view.width), std::max(size.height, view.height));
    float oldHeight = inner_->contentSize().height;
    float oldTop = inner_->positionY() + oldHeight;
    inner_->setContentSize(inner);
    // What was at the top of the view stays there; a fresh container shows its top.
    Vec2 pos = inner_->position();
    // With a view 200 high and an inner panel 500 high at -300, the top is at 200; growing to 800
    // gives 200 - 800 = -600, and the top is still at 200.
    pos.y = oldHeight > 0 ? oldTop - inner.height : view.height - inner.height;
    inner_->setPosition(boundedOffset(pos));
}

const Size& ScrollView::innerContainerSize() const { return inner_->contentSize(); }

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    // The position is taken as given, not bounded, and the event goes out even when nothing
    // changed.
    inner_->setPosition(position);
    emit(ScrollViewEvent::ContainerMoved);
}

const Vec2& ScrollView::innerContainerPosition() const { return inner_->position(); }

Vec2 ScrollView::minContainerOffset() const {
    Size inner = inner_->contentSize();
    // Capped at 0, so that std::clamp() in boundedOffset() gets its limits in order even if the
    // inner panel is smaller than the view. A view 200 high over 500 gives -300.
    return {std::min(0.0f, contentSize().width - inner.width), std::min(0.0f, contentSize().height - inner.height)};
}

Vec2 ScrollView::boundedOffset(const Vec2& offset) const {
    Vec2 low = minContainerOffset();
    return {std::clamp(offset.x, low.x, 0.0f), std::clamp(offset.y, low.y, 0.0f)};
}

Vec2 ScrollView::clampedOffset(const Vec2& offset) const { return bounce_ ? offset : boundedOffset(offset); }

void ScrollView::setContentSize(const Size& size) {
    Panel::setContentSize(size);
    // inner_ is null until init() has made it. Passing the inner panel's own size raises it to a
    // larger view and bounds the offset again.
    if (inner_) setInnerContainerSize(inner_->contentSize());
}

// ---- children ----

// Until the inner container exists (while the panel builds itself) children stay on the view.
void ScrollView::addChild(Node* child, int localZ) {
    if (inner_) inner_->addChild(child, localZ);
    else Panel::addChild(child, localZ);
}
void ScrollView::addChild(Node* child, int localZ, int tag) {
    if (inner_) inner_->addChild(child, localZ, tag);
    else Panel::addChild(child, localZ, tag);
}
void ScrollView::addChild(Node* child, int localZ, const std::string& name) {
    if (inner_) inner_->addChild(child, localZ, name);
    else Panel::addChild(child, localZ, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // Anything not in the inner panel, including the inner panel itself, is left to Panel.
    if (child && child->parent() == inner_) {
        inner_->removeChild(child, cleanup);
    } else {
        Panel::removeChild(child, cleanup);
    }
}

void ScrollView::removeAllChildren(bool cleanup) { inner_->removeAllChildren(cleanup); }

Node* ScrollView::childByTag(int tag) const { return inner_->childByTag(tag); }

Node* ScrollView::childByName(const std::string& name) const { return inner_->childByName(name); }

const std::vector<Node*>& ScrollView::items() const { return inner_->children(); }

// ---- scrolling in code ----

void ScrollView::scrollToTop(float time, bool attenuated) { scrollToPercentVertical(0, time, attenuated); }
void ScrollView::scrollToBottom(float time, bool attenuated) { scrollToPercentVertical(100, time, attenuated); }
void ScrollView::scrollToLeft(float time, bool attenuated) { scrollToPercentHorizontal(0, time, attenuated); }
void ScrollView::scrollToRight(float time, bool attenuated) { scrollToPercentHorizontal(100, time, attenuated); }

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    float low = minContainerOffset().y;
    // An offset of 0 shows the bottom, so the vertical percentage runs the other way from the
    // horizontal one: with low at -300, 25 gives -225 here and -75 across. Values outside 0 to 100
    // are not cut off.
    Vec2 target(inner_->positionX(), low - low * percent / 100);
    startAutoScrollTo(target, time, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    float low = minContainerOffset().x;
    Vec2 target(low * percent / 100, inner_->positionY());
    startAutoScrollTo(target, time, attenuated);
}

void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float time, bool attenuated) {
    Vec2 low = minContainerOffset();
    startAutoScrollTo({low.x * percent.x / 100, low.y - low.y * percent.y / 100}, time, attenuated);
}

void ScrollView::jumpToTop() { scrollToPercentVertical(0, 0, false); }
void ScrollView::jumpToBottom() { scrollToPercentVertical(100, 0, false); }
void ScrollView::jumpToLeft() { scrollToPercentHorizontal(0, 0, false); }
void ScrollView::jumpToRight() { scrollToPercentHorizontal(100, 0, false); }
void ScrollView::jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0, false); }
void ScrollView::jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0, false); }

void ScrollView::startAutoScrollTo(const Vec2& target, float duration, bool attenuated) {
    // update() runs a timed scroll first, so inertia left on would go on after it ended.
    inertiaRunning_ = false;
    if (duration <= 0) {
        autoScrolling_ = false;
        moveInner(target);
        return;
    }
    autoScrolling_ = true;
    autoAttenuated_ = attenuated;
    autoStart_ = inner_->position();
    autoTarget_ = target;
    autoDuration_ = duration;
    autoElapsed_ = 0;
}

void ScrollView::stopAutoScroll() {
    autoScrolling_ = false;
    inertiaRunning_ = false;
}

void ScrollView::moveInner(const Vec2& offset) {
    if (offset == inner_->position()) return;
    inner_->setPosition(offset);
    emit(ScrollViewEvent::Scrolling);
}

void ScrollView::emit(ScrollViewEvent event) {
    if (!scrollCallback_) return;
    // The copy keeps the function alive if the callback replaces itself through
    // setScrollCallback() while it runs.
    ScrollCallback callback = scrollCallback_;
    callback(this, event);
}

void ScrollView::onEnter() {
    Panel::onEnter();
    if (!Director::shared().scheduler().hasUpdate(this)) scheduleUpdate();
}

void ScrollView::update(float dt) {
    if (autoScrolling_) {
        autoElapsed_ += dt;
        float t = autoDuration_ > 0 ? std::min(1.0f, autoElapsed_ / autoDuration_) : 1.0f;
        // Fast at first, slow at the end: halfway through the time t becomes 1 - 0.125 = 0.875.
        if (autoAttenuated_) t = 1 - (1 - t) * (1 - t) * (1 - t);
        Vec2 at = t >= 1 ? autoTarget_ : autoStart_ + (autoTarget_ - autoStart_) * t;
        moveInner(at);
        if (t >= 1) {
            // Cleared before the event, so a callback can start the next scroll from it.
            autoScrolling_ = false;
            emit(ScrollViewEvent::AutoscrollEnded);
        }
        return;
    }
    if (!inertiaRunning_) return;
    Vec2 next = inner_->position() + velocity_ * dt;
    Vec2 bounded = boundedOffset(next);
    // The power makes the slowing depend on time and not on frame rate: a step of 1/30 s keeps
    // 0.9, one of 1/15 s keeps 0.81.
    velocity_ *= std::pow(kInertiaKeepPerFrame, dt * 30);
    // Inertia does not run past an end, with bounce on or off. Reaching one on either axis stops
    // both.
    if (!(bounded == next)) {
        inertiaRunning_ = false;
        moveInner(bounded);
        return;
    }
    moveInner(next);
    if (velocity_.length() < kInertiaStopSpeed) inertiaRunning_ = false;
}

// ---- touch ----

Vec2 ScrollView::directional(const Vec2& delta) const {
    switch (direction_) {
        case ScrollDirection::Vertical: return {0, delta.y};
        case ScrollDirection::Horizontal: return {delta.x, 0};
        case ScrollDirection::Both: return delta;
        // None gives a zero move, which handleMoveLogic() drops, so no drag starts.
        case ScrollDirection::None: break;
    }
    return {};
}

void ScrollView::handlePressLogic(Touch* touch) {
    stopAutoScroll();
    pressed_ = true;
    dragging_ = false;
    pressAt_ = lastAt_ = touch->location();
    samples_.clear();
}

void ScrollView::handleMoveLogic(Touch* touch) {
    if (!pressed_) return;
    Vec2 at = touch->location();
    Vec2 delta = directional(at - lastAt_);
    lastAt_ = at;
    if (delta == Vec2()) return;
    if (!dragging_) {
        dragging_ = true;
        emit(ScrollViewEvent::ScrollingBegan);
    }
    samples_.push_back({Director::shared().elapsedTime(), delta});
    Vec2 current = inner_->position();
    Vec2 next = current + delta;
    if (bounce_) {
        // Past the ends the container follows the finger only part of the way.
        Vec2 inside = boundedOffset(next);
        // At 0 a finger move of 20 would reach 20, outside, so the container goes to 10. Moving
        // back from 10 by 4 is halved as well, since 6 is still outside, giving 8.
        if (next.x != inside.x) next.x = current.x + delta.x * kOverDragFactor;
        if (next.y != inside.y) next.y = current.y + delta.y * kOverDragFactor;
    } else {
        next = boundedOffset(next);
    }
    moveInner(next);
}

void ScrollView::handleReleaseLogic(Touch*) {
    if (!pressed_) return;
    pressed_ = false;
    bool wasDragging = dragging_;
    dragging_ = false;
    if (wasDragging) emit(ScrollViewEvent::ScrollingEnded);
    Vec2 pos = inner_->position();
    Vec2 inside = boundedOffset(pos);
    // Checked even without a drag: a press can stop a spring-back halfway, and the release then
    // starts it again.
    if (!(inside == pos)) {
        startAutoScrollTo(inside, kBounceBackDuration, true);
        return;
    }
    if (!inertia_ || samples_.empty()) return;
    double now = Director::shared().elapsedTime();
    Vec2 sum;
    double first = now;
    for (const MoveSample& s : samples_) {
        // Moves of 10 points at 0.08, 0.05 and 0.02 s before the release give 30 / 0.08 = 375
        // points a second. A finger held still for longer than the window leaves a sum of 0 and no
        // inertia.
        if (now - s.time > kVelocityWindow) continue;
        sum += s.delta;
        first = std::min(first, s.time);
    }
    // At least one frame interval, since a move stamped at the release time would give a span of
    // 0.
    double span = std::max(now - first, Director::shared().animationInterval());
    velocity_ = sum * static_cast<float>(1.0 / span);
    inertiaRunning_ = velocity_.length() >= kInertiaStopSpeed;
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (!Panel::onTouchBegan(touch, event)) return false;
    handlePressLogic(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Panel::onTouchMoved(touch, event);
    handleMoveLogic(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Panel::onTouchEnded(touch, event);
    handleReleaseLogic(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Panel::onTouchCancelled(touch, event);
    // A cancelled touch ends like a release, so a container pulled past an end still springs back.
    handleReleaseLogic(touch);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    // The view's own touches already reach the same steps through the onTouch handlers.
    if (sender == this) return;
    if (!isTouchEnabled()) {
        Panel::interceptTouchEvent(type, sender, touch);
        return;
    }
    switch (type) {
        case TouchEventType::Began:
            handlePressLogic(touch);
            break;
        case TouchEventType::Moved:
            if (!dragging_) {
                // Measured from the press, so slow moves add up. lastAt_ follows meanwhile: with
                // the finger at 3, 5 and then 8 points, the third move takes the touch and scrolls
                // by 3 only, without a jump.
                Vec2 moved = directional(touch->location() - pressAt_);
                if (moved.length() <= kChildFocusCancelOffset) {
                    lastAt_ = touch->location();
                    break;
                }
                sender->yieldTouch();
            }
            handleMoveLogic(touch);
            break;
        case TouchEventType::Ended:
        case TouchEventType::Cancelled:
            handleReleaseLogic(touch);
            break;
    }
}

// ---- cloning ----

Widget* ScrollView::createCloneInstance() const { return ScrollView::create(); }

void ScrollView::copySpecialProperties(const Widget* from) {
    Panel::copySpecialProperties(from);
    auto* view = dynamic_cast<const ScrollView*>(from);
    if (!view) return;
    direction_ = view->direction_;
    bounce_ = view->bounce_;
    inertia_ = view->inertia_;
    scrollCallback_ = view->scrollCallback_;
    setInnerContainerSize(view->innerContainerSize());
    // Set last, because setInnerContainerSize() moves the offset.
    inner_->setPosition(view->innerContainerPosition());
}

void ScrollView::copyClonedWidgetChildren(const Widget* from) {
    auto* view = dynamic_cast<const ScrollView*>(from);
    if (!view) return;
    for (Node* child : view->items()) {
        auto* widget = dynamic_cast<Widget*>(child);
        // Only widgets are cloned; plain nodes are left out. The copies go to this view's inner
        // panel through addChild().
        if (!widget) continue;
        if (Widget* copy = widget->clone()) addChild(copy, copy->localZ());
    }
}

}  // namespace engine::ui
