/*
 * Turns the raw touches the event dispatcher delivers into highlight changes, touch callbacks and
 * clicks, and copies widgets with their widget children. Enabling touches creates a listener bound
 * to the four touch handlers. Began decides whether the touch is taken, Moved keeps the highlight
 * in step with the finger, and Ended reads that highlight to choose between a click and a cancel.
 * Each handler tells the widget ancestors before its own callback, so a container can claim the
 * touch through yieldTouch first.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "engine/ui/Panel.h"

namespace engine::ui {

Widget* Widget::create() { return createObject<Widget>(); }

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchor({0.5f, 0.5f});
    // A widget draws through its parts (images, labels) and its layout children: fading the
    // widget, as layout timelines and fade actions do, must fade what it draws.
    setCascadeOpacity(true);
    return true;
}

// The listener calls back into this widget, so it must leave the dispatcher before the widget is
// gone.
Widget::~Widget() {
    if (listener_ && listener_->isRegistered()) {
        Director::shared().eventDispatcher().removeListener(listener_.get());
    }
}

// ---- cloning ----

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    if (!copy) return nullptr;
    copy->copyProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

Widget* Widget::createCloneInstance() const { return Widget::create(); }

void Widget::copySpecialProperties(const Widget*) {}

// Each child's clone already carries its z-order from copyProperties, so it is added at its own
// value.
void Widget::copyClonedWidgetChildren(const Widget* from) {
    for (Node* child : from->children()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (!widget) continue;
        if (Widget* copy = widget->clone()) addChild(copy, copy->localZ());
    }
}

// Touch enabling goes through its setter so that the copy gets a listener of its own. The press
// state is not copied: a clone made during a touch starts unpressed.
void Widget::copyProperties(const Widget* from) {
    setName(from->name());
    setTag(from->tag());
    setAnchor(from->anchor());
    setAnchorIgnoredForPosition(from->isAnchorIgnoredForPosition());
    setContentSize(from->contentSize());
    setPosition(from->position());
    setScaleX(from->scaleX());
    setScaleY(from->scaleY());
    setRotation(from->rotation());
    setSkewX(from->skewX());
    setSkewY(from->skewY());
    setVisible(from->isVisible());
    setOpacity(from->opacity());
    setColor(from->color());
    setCascadeOpacity(from->cascadesOpacity());
    setCascadeColor(from->cascadesColor());
    setLocalZ(from->localZ());
    setUserData(from->userData());
    setTouchEnabled(from->isTouchEnabled());
    setSwallowTouches(from->isSwallowingTouches());
    propagate_ = from->propagate_;
    enabled_ = from->enabled_;
    bright_ = from->bright_;
    touchCallback_ = from->touchCallback_;
    clickCallback_ = from->clickCallback_;
    // The subclass's properties come before the refresh, so the look is built once from complete
    // state.
    copySpecialProperties(from);
    onPressStateChanged();
}

// ---- touch ----

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (enabled) {
        if (!listener_) {
            listener_ = TouchListener::createFor(this, &Widget::onTouchBegan, &Widget::onTouchMoved, &Widget::onTouchEnded,
                                                 &Widget::onTouchCancelled);
            if (!listener_) return;
        }
        listener_->setSwallowsTouches(swallow_);
        registerListener();
    } else if (listener_ && listener_->isRegistered()) {
        Director::shared().eventDispatcher().removeListener(listener_.get());
    }
}

void Widget::registerListener() {
    // Both enabling touches and entering the scene lead here; the check prevents a second
    // registration.
    if (listener_ && !listener_->isRegistered()) {
        Director::shared().eventDispatcher().addNodeListener(listener_.get(), this);
    }
}

void Widget::onEnter() {
    if (touchEnabled_) registerListener();
    Node::onEnter();
}

void Widget::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    if (listener_) listener_->setSwallowsTouches(swallow);
}

bool Widget::hitTest(const Vec2& world) const {
    Vec2 local = toNodeSpace(world);
    return Rect(Vec2(), contentSize()).contains(local);
}

// The walk starts at the parent, so a panel's own clipping does not count against itself. The
// qualified hitTest call tests the plain content rectangle even where a subclass overrides it.
bool Widget::isClippedOut(const Vec2& world) const {
    for (const Node* n = parent(); n; n = n->parent()) {
        auto* panel = dynamic_cast<const Panel*>(n);
        if (panel && panel->isClippingEnabled() && !panel->Widget::hitTest(world)) return true;
    }
    return false;
}

bool Widget::areAncestorsVisible() const {
    for (const Node* n = this; n; n = n->parent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

Widget* Widget::parentWidget() const {
    for (Node* n = parent(); n; n = n->parent()) {
        if (auto* w = dynamic_cast<Widget*>(n)) return w;
    }
    return nullptr;
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    yielded_ = false;
    Vec2 at = touch->location();
    if (!enabled_ || !touchEnabled_ || !areAncestorsVisible() || !hitTest(at) || isClippedOut(at)) return false;
    touchBegan_ = at;
    // Holds a reference while callbacks run, since one of them may remove this widget.
    Handle<Widget> keep(this);
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::Began, touch);
    dispatchTouchEvent(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    touchMoved_ = touch->location();
    Handle<Widget> keep(this);
    propagateTouchEvent(TouchEventType::Moved, touch);
    // Tested after the ancestors have heard the move: one may just have yielded the touch, and
    // highlighting again would undo that.
    if (!yielded_) setHighlighted(hitTest(touchMoved_) && !isClippedOut(touchMoved_));
    dispatchTouchEvent(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    touchEnded_ = touch->location();
    Handle<Widget> keep(this);
    propagateTouchEvent(TouchEventType::Ended, touch);
    // Read before the highlight is cleared. The last move decides, not the lifting point: if that
    // move was outside, highlighted_ is false and the touch ends as Cancelled without a click.
    bool inside = highlighted_ && !yielded_;
    setHighlighted(false);
    yielded_ = false;
    if (inside) {
        releaseUpEvent();
    } else {
        cancelUpEvent();
    }
}

void Widget::releaseUpEvent() {
    dispatchTouchEvent(TouchEventType::Ended);
    // Checked after the Ended callback, which may have set or cleared the click callback. The
    // local copy keeps the function alive if it replaces itself.
    if (clickCallback_) {
        ClickCallback click = clickCallback_;
        click(this);
    }
}

void Widget::cancelUpEvent() { dispatchTouchEvent(TouchEventType::Cancelled); }

void Widget::onTouchCancelled(Touch* touch, Event*) {
    Handle<Widget> keep(this);
    propagateTouchEvent(TouchEventType::Cancelled, touch);
    setHighlighted(false);
    yielded_ = false;
    cancelUpEvent();
}

// The sender stays the widget that was touched all the way up; any level with propagation off ends
// the climb.
void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!propagate_) return;
    if (Widget* up = parentWidget()) up->interceptTouchEvent(type, sender, touch);
}

void Widget::propagateTouchEvent(TouchEventType type, Touch* touch) {
    if (!propagate_) return;
    if (Widget* up = parentWidget()) up->interceptTouchEvent(type, this, touch);
}

void Widget::yieldTouch() {
    yielded_ = true;
    setHighlighted(false);
}

void Widget::dispatchTouchEvent(TouchEventType type) {
    if (!touchCallback_) return;
    TouchCallback callback = touchCallback_;  // the callback may replace itself
    callback(this, type);
}

// ---- parts ----

void Widget::addPart(Node* part, int localZ) {
    if (!part) return;
    Node::addChild(part, localZ);
    // Recorded only if the node really became a child here, so parts_ never lists a node that was
    // not attached.
    if (part->parent() == this) parts_.push_back(part);
}

void Widget::removePart(Node* part) {
    parts_.erase(std::remove(parts_.begin(), parts_.end(), part), parts_.end());
    if (part && part->parent() == this) Node::removeChild(part, true);
}

bool Widget::isPart(const Node* child) const {
    return std::find(parts_.begin(), parts_.end(), child) != parts_.end();
}

void Widget::removeAllChildren(bool cleanup) {
    // Iterates over a copy, because removing a child changes the list being walked.
    std::vector<Node*> all = children();
    for (Node* child : all) {
        if (!isPart(child)) Node::removeChild(child, cleanup);
    }
}

// ---- state ----

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Cleared directly rather than through setHighlighted, which would refresh the look a second
    // time.
    if (!enabled) highlighted_ = false;
    onPressStateChanged();
}

void Widget::setBright(bool bright) {
    bright_ = bright;
    onPressStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    // Moves call this repeatedly; only a real change refreshes the look.
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    onPressStateChanged();
}

}  // namespace engine::ui
