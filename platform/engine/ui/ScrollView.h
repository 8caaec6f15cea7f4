#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Panel.h"

namespace engine::ui {

class ScrollView;

enum class ScrollDirection { None = 0, Vertical = 1, Horizontal = 2, Both = 3 };

// What a scroll view reports as it moves (the numbers are part of the contract).
enum class ScrollViewEvent {
    ScrollToTop = 0, ScrollToBottom = 1, ScrollToLeft = 2, ScrollToRight = 3, Scrolling = 4,
    BounceTop = 5, BounceBottom = 6, BounceLeft = 7, BounceRight = 8, ContainerMoved = 9,
    ScrollingBegan = 10, ScrollingEnded = 11, AutoscrollEnded = 12,
};

// A clipping panel whose children live in an inner container that a finger drags along the
// scroll directions. The inner container is at least as big as the view; its position is the
// scroll offset: (0, 0) shows its bottom-left corner, (0, view height - inner height) its top.
// Released drags keep going (inertia) and slow down frame by frame; with bounce on, a drag may
// pull past the ends and springs back on release. Drags that start on a widget inside (a button)
// scroll too once they move past a few points, and the widget then gets no click.
//
// Children added to the scroll view go into the inner container, and are found there by name
// and tag.
class ScrollView : public Panel {
public:
    using ScrollCallback = std::function<void(ScrollView*, ScrollViewEvent)>;

    // A move shorter than this (points) does not yet take a touch from a widget inside.
    static constexpr float kChildFocusCancelOffset = 5;
    // Springing back into bounds.
    static constexpr float kBounceBackDuration = 0.3f;

    // creation
    static ScrollView* create();
    bool init() override;
    ScrollView() = default;

    // the inner container
    Panel* innerContainer() const { return inner_; }
    // Raised to the view size on each axis; the top stays in view.
    void setInnerContainerSize(const Size& size);
    const Size& innerContainerSize() const;
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& innerContainerPosition() const;
    // The lowest scroll offset on each axis (the highest is (0, 0)).
    Vec2 minContainerOffset() const;

    // behaviour
    void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection direction() const { return direction_; }
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertia_; }
    void setScrollCallback(ScrollCallback callback) { scrollCallback_ = std::move(callback); }

    // scrolling in code; a time of 0 jumps. Percentages: 0 is the top (left), 100 the bottom (right).
    void scrollToTop(float time, bool attenuated);
    void scrollToBottom(float time, bool attenuated);
    void scrollToLeft(float time, bool attenuated);
    void scrollToRight(float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    void scrollToPercentBothDirection(const Vec2& percent, float time, bool attenuated);
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    // Moves the inner container to `target` over `duration` (the next frame for 0), slowing
    // towards the end when attenuated. Stops any scrolling in progress.
    void startAutoScrollTo(const Vec2& target, float duration, bool attenuated);
    void stopAutoScroll();
    bool isAutoScrolling() const { return autoScrolling_; }
    bool isDragging() const { return dragging_; }

    // children go to the inner container
    using Node::addChild;
    void addChild(Node* child, int localZ) override;
    void addChild(Node* child, int localZ, int tag) override;
    void addChild(Node* child, int localZ, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    using Node::childByName;
    Node* childByTag(int tag) const override;
    Node* childByName(const std::string& name) const override;
    // The inner container's children.
    const std::vector<Node*>& items() const;

    // touch
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

    void setContentSize(const Size& size) override;
    void onEnter() override;
    void update(float dt) override;

protected:
    // The drag's steps, whoever took the touch.
    virtual void handlePressLogic(Touch* touch);
    virtual void handleMoveLogic(Touch* touch);
    virtual void handleReleaseLogic(Touch* touch);
    // Where the container may go: inside the bounds, or past them with bounce while dragging.
    Vec2 clampedOffset(const Vec2& offset) const;
    Vec2 boundedOffset(const Vec2& offset) const;
    void moveInner(const Vec2& offset);
    void emit(ScrollViewEvent event);
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* from) override;
    void copyClonedWidgetChildren(const Widget* from) override;

private:
    struct MoveSample {
        double time;
        Vec2 delta;
    };
    Vec2 directional(const Vec2& delta) const;

    Panel* inner_ = nullptr;  // child
    ScrollDirection direction_ = ScrollDirection::Vertical;
    bool bounce_ = false;
    bool inertia_ = true;
    bool pressed_ = false;
    bool dragging_ = false;
    Vec2 pressAt_;
    Vec2 lastAt_;
    std::vector<MoveSample> samples_;
    bool autoScrolling_ = false;
    bool autoAttenuated_ = false;
    Vec2 autoStart_;
    Vec2 autoTarget_;
    float autoDuration_ = 0;
    float autoElapsed_ = 0;
    bool inertiaRunning_ = false;
    Vec2 velocity_;
    ScrollCallback scrollCallback_;
};

}  // namespace engine::ui
