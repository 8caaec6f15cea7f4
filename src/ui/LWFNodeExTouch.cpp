/*
 * Turns touches on the node's box into a single tap callback. onTouchBegan decides whether the
 * touch is taken, onTouchMoved marks it as a slide, and onTouchEnded reports it if no slide was
 * marked; moved_ carries that verdict between the three.
 */
#include "ui/LWFNodeExTouch.h"

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"
#include "ui/SystemUtils.h"

LWFNodeExTouch::~LWFNodeExTouch() {
    // The dispatcher also holds the listener, whose callbacks point at this node, so it is
    // withdrawn before the node is gone.
    if (listener_) engine::Director::shared().eventDispatcher().removeListener(listener_.get());
}

bool LWFNodeExTouch::initWithLWFFile(const std::string& path, const lwf::NodeHandlers& handlers) {
    if (!LWFNodeEx::initWithLWFFile(path, handlers)) return false;
    auto* listener = engine::TouchListener::createFor(this, &LWFNodeExTouch::onTouchBegan, &LWFNodeExTouch::onTouchMoved,
                                                      &LWFNodeExTouch::onTouchEnded);
    if (!listener) return false;
    // The touch stays available to other listeners, so taking it here does not block them.
    listener->setSwallowsTouches(false);
    // The handle is kept only for a registered listener, which is what the destructor relies on.
    // Init succeeds either way.
    if (engine::Director::shared().eventDispatcher().addNodeListener(listener, this)) listener_ = listener;
    return true;
}

bool LWFNodeExTouch::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    moved_ = false;
    if (!isVisible() || !touchEnabled_) return false;
    auto* target = dynamic_cast<LWFNodeEx*>(event ? event->currentTarget() : nullptr);
    if (!target || !target->parent()) return false;
    // getBoundingBox answers in the parent's space, so the touch is converted to that space before
    // comparing. Points exactly on an edge count as inside.
    engine::Vec2 point = target->parent()->toNodeSpace(touch->location());
    engine::Rect box = target->getBoundingBox();
    return point.x >= box.origin.x && point.y >= box.origin.y && point.x <= box.origin.x + box.size.width &&
           point.y <= box.origin.y + box.size.height;
}

void LWFNodeExTouch::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (SystemUtils::touchMovedCheck(touch)) moved_ = true;
}

void LWFNodeExTouch::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!moved_ && _touchCallback) {
        auto callback = _touchCallback;  // the callback may replace itself
        callback();
    }
}
