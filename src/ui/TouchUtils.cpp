/*
 * Attaches the common touch steps to a node that knows nothing of them. setTouchEventNode creates
 * the helper and a listener whose handlers hold it, then hands the same helper to the caller for
 * setting callbacks. A press must pass the area and visibility tests before it reaches the shared
 * steps; later moves and the release are passed on without those tests.
 */
#include "ui/TouchUtils.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Touch.h"
#include "engine/TouchListener.h"

TouchUtils::TouchUtils() {
    engine::Size visible = engine::Director::shared().visibleSize();
    touchArea_ = engine::Rect(0, 0, visible.width, visible.height);
}

TouchUtils::~TouchUtils() = default;

std::shared_ptr<TouchUtils> TouchUtils::setTouchEventNode(engine::Node* node, bool swallow) {
    // A null node gives an empty handle, so callers must test it before use.
    if (!node) return {};
    auto utils = std::make_shared<TouchUtils>();
    auto* listener = engine::TouchListener::create();
    listener->setSwallowsTouches(swallow);
    listener->setBeganHandler(
        [utils, node](engine::Touch* t, engine::Event* e) { return utils->onTouchBegan(t, e, node); });
    listener->setMovedHandler([utils, node](engine::Touch* t, engine::Event* e) { utils->onTouchMoved(t, e, node); });
    listener->setEndedHandler([utils, node](engine::Touch* t, engine::Event* e) { utils->onTouchEnded(t, e, node); });
    engine::Director::shared().eventDispatcher().addNodeListener(listener, node);
    utils->touchListener_ = listener;
    return utils;
}

bool TouchUtils::isVisibleRecursion(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->parent()) {
        if (!n->isVisible()) return false;
    }
    // A null node counts as not visible.
    return node != nullptr;
}

bool TouchUtils::onTouchBegan(engine::Touch* touch, engine::Event* event, engine::Node* node) {
    // Refusing here, before ownerTouchBegan, leaves the state of the last press and any pending
    // double touch as they were.
    if (!touchArea_.contains(touch->location())) return false;
    if (!isVisibleRecursion(node)) return false;
    return ownerTouchBegan(touch, event, node);
}

void TouchUtils::onTouchMoved(engine::Touch* touch, engine::Event* event, engine::Node* node) {
    ownerTouchMoved(touch, event, node);
}

void TouchUtils::onTouchEnded(engine::Touch* touch, engine::Event* event, engine::Node* node) {
    ownerTouchEnded(touch, event, node);
}
