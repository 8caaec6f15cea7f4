#pragma once

#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/TouchListener.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

namespace engine::ui {

// The steps of a touch as a widget reports them (the numbers are part of the contract).
enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

// The base of every widget: a node that can take touches. With touches enabled it registers its
// own listener in drawing order (the front-most widget hears first). A touch is taken when it
// lands inside the widget's content rectangle, the widget and its ancestors are visible, it is
// enabled, and no clipping ancestor hides that point; the widget is highlighted while the finger
// stays inside. Lifting the finger inside ends the touch (Ended, then the click callback);
// lifting it outside, or a container taking the touch over for scrolling, cancels it.
//
// Touch steps are also offered to the nearest widget ancestor (interceptTouchEvent), so that a
// scroll view can scroll when a drag starts on a button inside it.
class Widget : public Node {
public:
    using TouchCallback = std::function<void(Widget*, TouchEventType)>;
    using ClickCallback = std::function<void(Widget*)>;

    // creation
    static Widget* create();
    bool init() override;
    Widget() = default;
    ~Widget() override;
    // A new widget of the same kind with the same properties and widget children (callbacks
    // included; plain nodes added to it are not copied).
    Widget* clone() const;

    // touch
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Whether a taken touch is kept from the listeners after this one (on by default).
    void setSwallowTouches(bool swallow);
    bool isSwallowingTouches() const { return swallow_; }
    void setPropagateTouchEvents(bool propagate) { propagate_ = propagate; }
    bool propagatesTouchEvents() const { return propagate_; }
    void setTouchEventCallback(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void setClickCallback(ClickCallback callback) { clickCallback_ = std::move(callback); }
    const TouchCallback& touchEventCallback() const { return touchCallback_; }
    // Whether a world point lies in the content rectangle (node space).
    virtual bool hitTest(const Vec2& world) const;
    // Whether a clipping ancestor hides the world point.
    bool isClippedOut(const Vec2& world) const;
    bool areAncestorsVisible() const;
    const Vec2& touchBeganPosition() const { return touchBegan_; }
    const Vec2& touchMovePosition() const { return touchMoved_; }
    const Vec2& touchEndPosition() const { return touchEnded_; }
    TouchListener* touchListener() const { return listener_.get(); }

    // The touch handlers; subclasses override them and call these for the common behaviour.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A descendant's touch step; containers override it. The default passes it further up.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // A container took over the current touch: no highlight and no click until it ends.
    void yieldTouch();

    // state
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // A widget that is not bright shows its disabled look.
    virtual void setBright(bool bright);
    bool isBright() const { return bright_; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }

    // lifecycle: the listener is registered again on entering when a clean-up removed it
    void onEnter() override;

    // Removes the children added to the widget; its own parts (images, labels) stay.
    void removeAllChildren(bool cleanup = true) override;
    bool isPart(const Node* child) const;

protected:
    // cloning
    virtual Widget* createCloneInstance() const;
    virtual void copySpecialProperties(const Widget* from);
    virtual void copyClonedWidgetChildren(const Widget* from);
    void copyProperties(const Widget* from);

    // The look follows the state: normal, pressed (highlighted) or disabled (not bright).
    virtual void onPressStateChanged() {}
    // The end of a touch, released inside (Ended, then the click) or not (Cancelled).
    virtual void releaseUpEvent();
    virtual void cancelUpEvent();
    void dispatchTouchEvent(TouchEventType type);
    void propagateTouchEvent(TouchEventType type, Touch* touch);
    Widget* parentWidget() const;
    // Adds one of the widget's own drawing parts, which removing all children leaves in place.
    void addPart(Node* part, int localZ);
    void removePart(Node* part);

private:
    void registerListener();

    bool touchEnabled_ = false;
    bool swallow_ = true;
    bool propagate_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool yielded_ = false;
    Vec2 touchBegan_;
    Vec2 touchMoved_;
    Vec2 touchEnded_;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
    Handle<TouchListener> listener_;
    std::vector<Node*> parts_;           // children
};

}  // namespace engine::ui
