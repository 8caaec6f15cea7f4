#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/TouchListener.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

namespace engine::ui {

class ScrollLayerDelegate;

enum class ScrollLayerDirection { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };

// The older kind of scroll view: a view rectangle (its own content size) showing part of a
// container node that a finger drags. The content offset is the container's position: (0, 0)
// shows its bottom-left corner, the minimum container offset its top-right. A drag starts once
// the finger has moved a few points (the moved-during-touch flag turns on then); released, the
// container glides on and slows down frame by frame, and with bounce on springs back into
// bounds. Everything outside the view rectangle is clipped.
class ScrollLayer : public Node {
public:
    // The finger must move this far (points) before the container follows.
    static constexpr float kMoveThreshold = 5;
    static constexpr float kBounceDuration = 0.15f;

    // creation
    static ScrollLayer* create(const Size& viewSize, Node* container = nullptr);
    bool init(const Size& viewSize, Node* container);
    ScrollLayer() = default;
    ~ScrollLayer() override;

    // view and container
    void setViewSize(const Size& size);
    const Size& viewSize() const { return contentSize(); }
    // A null container is replaced by an empty node.
    void setContainer(Node* container);
    Node* container() const { return container_; }
    void setContainerSize(const Size& size);
    const Size& containerSize() const;

    // offset
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float duration);
    Vec2 contentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return {0, 0}; }
    bool isAnimatingOffset() const { return animating_; }

    // behaviour
    void setDirection(ScrollLayerDirection direction) { direction_ = direction; }
    ScrollLayerDirection direction() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    bool isClippingToBounds() const { return clipping_; }
    // Not retained.
    void setDelegate(ScrollLayerDelegate* delegate) { delegate_ = delegate; }
    ScrollLayerDelegate* delegate() const { return delegate_; }

    // touch state
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    // Forgets the touches in progress, so that their release neither glides nor bounces.
    void clearActiveTouches() { touches_.clear(); }
    size_t activeTouchCount() const { return touches_.size(); }
    // Whether a world point lies inside the view rectangle.
    bool isInView(const Vec2& world) const;

    // The touch handlers; subclasses override them and call these.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void onEnter() override;
    void update(float dt) override;
    void visit(DrawList& list, const Affine& parentTransform) override;

protected:
    // Every change of the offset lands here.
    virtual void didScroll();
    void relocateContainer(bool animated);

private:
    void registerListener();
    bool hasTouch(const Touch* touch) const;
    void removeTouch(const Touch* touch);

    Node* container_ = nullptr;  // child
    ScrollLayerDirection direction_ = ScrollLayerDirection::Both;
    bool bounceable_ = true;
    bool clipping_ = true;
    bool touchEnabled_ = false;
    bool swallow_ = true;
    ScrollLayerDelegate* delegate_ = nullptr;
    Handle<TouchListener> listener_;
    std::vector<Touch*> touches_;      // the touches taken, not retained (the dispatcher holds them)
    bool dragging_ = false;
    bool touchMoved_ = false;
    Vec2 touchPoint_;
    Vec2 scrollDistance_;
    bool gliding_ = false;
    bool animating_ = false;
    Vec2 animFrom_;
    Vec2 animTo_;
    float animDuration_ = 0;
    float animElapsed_ = 0;
};

}  // namespace engine::ui
