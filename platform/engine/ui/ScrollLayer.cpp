/*
 * Drags a container node about inside a view rectangle and keeps it moving after release. A drag's
 * moves shift the container at once and leave the latest step in scrollDistance_; the release
 * turns gliding_ on, and update() repeats that step a little shorter each frame. A timed move
 * (animating_) runs in the same update() and goes before the glide; a new first touch stops both.
 * The bounds run from minContainerOffset() up to 0, and relocateContainer() brings the container
 * back to them when a glide ends.
 */
#include "engine/ui/ScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "engine/ui/ScrollLayerDelegate.h"

namespace engine::ui {

namespace {
// The glide keeps this share of its step each frame and stops below a point a frame.
constexpr float kGlideKeep = 0.95f;
constexpr float kGlideStop = 1;
}  // namespace

ScrollLayer* ScrollLayer::create(const Size& viewSize, Node* container) {
    auto* layer = new (std::nothrow) ScrollLayer();
    if (layer && layer->init(viewSize, container)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool ScrollLayer::init(const Size& viewSize, Node* container) {
    if (!Node::init()) return false;
    setContainer(container);
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

ScrollLayer::~ScrollLayer() {
    // The listener calls handlers on this layer, so it must leave the dispatcher before the layer
    // is gone.
    if (listener_ && listener_->isRegistered()) {
        Director::shared().eventDispatcher().removeListener(listener_.get());
    }
}

void ScrollLayer::setViewSize(const Size& size) { Node::setContentSize(size); }

void ScrollLayer::setContainer(Node* container) {
    if (!container) container = Node::create();
    if (container == container_) return;
    if (container_) removeChild(container_);
    container_ = container;
    container_->setAnchorIgnoredForPosition(false);
    // With the anchor at the corner, the position is the container's bottom-left corner, which the
    // offset arithmetic here relies on.
    container_->setAnchor({0, 0});
    container_->setPosition({0, 0});
    addChild(container_);
}

void ScrollLayer::setContainerSize(const Size& size) {
    container_->setContentSize(size);
}

const Size& ScrollLayer::containerSize() const { return container_->contentSize(); }

Vec2 ScrollLayer::contentOffset() const { return container_->position(); }

// A view 200 high over a container 500 high gives -300; with the container scaled by 2 it gives
// -800. A container 100 high gives +100, so the result can lie above 0.
Vec2 ScrollLayer::minContainerOffset() const {
    Size c = container_->contentSize();
    return {contentSize().width - c.width * container_->scaleX(), contentSize().height - c.height * container_->scaleY()};
}

void ScrollLayer::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    animating_ = false;
    Vec2 at = offset;
    if (!bounceable_) {
        Vec2 low = minContainerOffset();
        // The lower limit is applied last and wins when it is above 0: with a low end of 100, an
        // offset of 0 becomes 100.
        at.x = std::max(low.x, std::min(0.0f, at.x));
        at.y = std::max(low.y, std::min(0.0f, at.y));
    }
    container_->setPosition(at);
    didScroll();
}

void ScrollLayer::setContentOffsetInDuration(const Vec2& offset, float duration) {
    gliding_ = false;
    // A duration of 0 would make update() divide by zero, so it becomes a plain jump.
    if (duration <= 0) {
        setContentOffset(offset, false);
        return;
    }
    animating_ = true;
    animFrom_ = container_->position();
    animTo_ = offset;
    animDuration_ = duration;
    animElapsed_ = 0;
}

void ScrollLayer::relocateContainer(bool animated) {
    Vec2 low = minContainerOffset();
    Vec2 at = container_->position();
    // A container smaller than the view has its low end above 0: it rests there, its top at the
    // view's top, as setContentOffset keeps it.
    Vec2 inside(std::max(low.x, std::min(0.0f, at.x)), std::max(low.y, std::min(0.0f, at.y)));
    // An axis the layer does not scroll along keeps its position, even out of bounds.
    if (direction_ == ScrollLayerDirection::Vertical) inside.x = at.x;
    if (direction_ == ScrollLayerDirection::Horizontal) inside.y = at.y;
    if (!(inside == at)) setContentOffset(inside, animated);
}

void ScrollLayer::didScroll() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

// ---- frame ----

void ScrollLayer::onEnter() {
    if (touchEnabled_) registerListener();
    Node::onEnter();
    if (!Director::shared().scheduler().hasUpdate(this)) scheduleUpdate();
}

void ScrollLayer::update(float dt) {
    if (animating_) {
        animElapsed_ += dt;
        float t = std::min(1.0f, animElapsed_ / animDuration_);
        // The last step lands on animTo_ itself, free of rounding. Before that the move is linear:
        // 0.06 s into 0.15 s t is 0.4, so a move from -100 to 0 stands at -60.
        container_->setPosition(t >= 1 ? animTo_ : animFrom_ + (animTo_ - animFrom_) * t);
        if (t >= 1) animating_ = false;
        didScroll();
        return;
    }
    if (!gliding_ || dragging_) return;
    Vec2 at = container_->position() + scrollDistance_;
    scrollDistance_ *= kGlideKeep;
    Vec2 low = minContainerOffset();
    // Tested before the clamp, so a glide that runs past an end stops with bounce off too. A
    // container smaller than the view is outside at any position, which ends its glide after one
    // step.
    bool outside = at.x > 0 || at.y > 0 || at.x < low.x || at.y < low.y;
    if (!bounceable_) {
        at.x = std::max(low.x, std::min(0.0f, at.x));
        at.y = std::max(low.y, std::min(0.0f, at.y));
    }
    container_->setPosition(at);
    didScroll();
    // A release step of 20 points falls to 1 or less after 59 frames. Either ending goes through
    // relocateContainer(), which does nothing when the container is inside.
    if (scrollDistance_.length() <= kGlideStop || outside) {
        gliding_ = false;
        relocateContainer(true);
    }
}

void ScrollLayer::visit(DrawList& list, const Affine& parentTransform) {
    if (!isVisible()) return;
    if (!clipping_) {
        Node::visit(list, parentTransform);
        return;
    }
    // Under a rotation the scissor is the view's bounding box on screen, as for every clip.
    list.pushScissor(Rect(Vec2(), contentSize()), parentTransform * nodeToParentTransform(), globalZ());
    Node::visit(list, parentTransform);
    list.popScissor(globalZ());
}

// ---- touch ----

void ScrollLayer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (enabled) {
        if (!listener_) {
            listener_ = TouchListener::createFor(this, &ScrollLayer::onTouchBegan, &ScrollLayer::onTouchMoved,
                                                 &ScrollLayer::onTouchEnded, &ScrollLayer::onTouchCancelled);
            if (!listener_) return;
        }
        listener_->setSwallowsTouches(swallow_);
        registerListener();
    } else {
        if (listener_ && listener_->isRegistered()) {
            Director::shared().eventDispatcher().removeListener(listener_.get());
        }
        dragging_ = false;
        // Left on, this flag would make onTouchBegan() refuse every later touch.
        touchMoved_ = false;
        touches_.clear();
    }
}

void ScrollLayer::registerListener() {
    if (listener_ && !listener_->isRegistered()) {
        Director::shared().eventDispatcher().addNodeListener(listener_.get(), this);
    }
}

void ScrollLayer::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    if (listener_) listener_->setSwallowsTouches(swallow);
}

bool ScrollLayer::isInView(const Vec2& world) const {
    return Rect(Vec2(), contentSize()).contains(toNodeSpace(world));
}

bool ScrollLayer::hasTouch(const Touch* touch) const {
    return std::find(touches_.begin(), touches_.end(), touch) != touches_.end();
}

void ScrollLayer::removeTouch(const Touch* touch) {
    touches_.erase(std::remove(touches_.begin(), touches_.end(), touch), touches_.end());
}

bool ScrollLayer::onTouchBegan(Touch* touch, Event*) {
    for (const Node* n = this; n; n = n->parent()) {
        if (!n->isVisible()) return false;
    }
    if (!isInView(touch->location())) return false;
    // Up to three touches are held at once, and none is added after a drag has started.
    if (touches_.size() > 2 || touchMoved_ || hasTouch(touch)) return false;
    touches_.push_back(touch);
    if (touches_.size() == 1) {
        touchPoint_ = toNodeSpace(touch->location());
        touchMoved_ = false;
        dragging_ = true;
        gliding_ = false;
        animating_ = false;
        scrollDistance_ = Vec2();
    }
    return true;
}

void ScrollLayer::onTouchMoved(Touch* touch, Event*) {
    if (!hasTouch(touch) || touches_.size() != 1 || !dragging_) return;
    Vec2 point = toNodeSpace(touch->location());
    Vec2 move = point - touchPoint_;
    float distance = direction_ == ScrollLayerDirection::Vertical     ? move.y
                     : direction_ == ScrollLayerDirection::Horizontal ? move.x
                                                                      : move.length();
    // touchPoint_ stays put below the threshold, so slow small moves add up: 3 and then 4 points
    // make 7 and start the drag.
    if (!touchMoved_ && std::fabs(distance) < kMoveThreshold) return;
    // The move that crosses the threshold only starts the drag, so the list does not jump.
    if (!touchMoved_) move = Vec2();
    touchPoint_ = point;
    touchMoved_ = true;
    // touchPoint_ has already been moved on, so a finger that leaves the view and comes back does
    // not make the container jump by the way it went outside.
    if (!isInView(touch->location())) return;
    if (direction_ == ScrollLayerDirection::Vertical) move.x = 0;
    if (direction_ == ScrollLayerDirection::Horizontal) move.y = 0;
    if (direction_ == ScrollLayerDirection::None) move = Vec2();
    scrollDistance_ = move;
    setContentOffset(container_->position() + move, false);
}

void ScrollLayer::onTouchEnded(Touch* touch, Event*) {
    if (hasTouch(touch)) {
        // Read before the touch is removed: only the last finger of a real drag starts a glide.
        if (touches_.size() == 1 && touchMoved_) gliding_ = true;
        removeTouch(touch);
    }
    if (touches_.empty()) {
        dragging_ = false;
        touchMoved_ = false;
        if (!gliding_) relocateContainer(true);
    }
}

void ScrollLayer::onTouchCancelled(Touch* touch, Event*) {
    // A cancel starts no glide. The flags go off only with the last touch, and onTouchBegan() can
    // then take new ones.
    removeTouch(touch);
    if (touches_.empty()) {
        dragging_ = false;
        touchMoved_ = false;
    }
}

}  // namespace engine::ui
