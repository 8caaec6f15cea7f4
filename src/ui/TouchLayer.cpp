/*
 * Connects a sized layer to the common touch steps: init registers the listener, and its three
 * handlers pass each event on with the layer itself as the node that carries the keep-touch wait.
 */
#include "ui/TouchLayer.h"

#include "engine/Director.h"
#include "engine/TouchListener.h"

TouchLayer* TouchLayer::create(const engine::Size& size, bool swallow) {
    return engine::createObject<TouchLayer>(size, swallow);
}

TouchLayer::~TouchLayer() = default;

bool TouchLayer::init(const engine::Size& size, bool swallow) {
    // Checked first, so a layer without an area fails before anything is registered.
    if (size.width <= 0 || size.height <= 0) return false;
    if (!Layer::init()) return false;
    setContentSize(size);
    auto* listener = engine::TouchListener::createFor(this, &TouchLayer::onTouchBegan, &TouchLayer::onTouchMoved,
                                                      &TouchLayer::onTouchEnded);
    if (!listener) return false;
    listener->setSwallowsTouches(swallow);
    engine::Director::shared().eventDispatcher().addNodeListener(listener, this);
    // Kept so that setSwallowTouches can reach the listener later.
    touchListener_ = listener;
    return true;
}

bool TouchLayer::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    return ownerTouchBegan(touch, event, this);
}

// The answer can be dropped: ownerTouchMoved has already stopped the wait if the finger left.
void TouchLayer::onTouchMoved(engine::Touch* touch, engine::Event* event) { ownerTouchMoved(touch, event, this); }

void TouchLayer::onTouchEnded(engine::Touch* touch, engine::Event* event) { ownerTouchEnded(touch, event, this); }
