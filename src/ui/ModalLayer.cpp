/*
 * Covers an area with a colour layer and takes touches through one listener, passing them to
 * callbacks the owner sets. The create overloads fill in the default colour or window size, and
 * the init overloads end in the one taking both. Visibility decides both whether touches are
 * swallowed and whether callbacks run.
 */
#include "ui/ModalLayer.h"

#include "engine/Director.h"
#include "engine/TouchListener.h"
#include "ui/EngineConsts.h"
#include "ui/SystemUtils.h"

namespace {
const engine::Color4 kDefaultColor(0, 0, 0, ModalLayer::kDefaultOpacity);
}

ModalLayer* ModalLayer::create() { return engine::createObject<ModalLayer>(); }

ModalLayer* ModalLayer::create(const engine::Color4& color, const engine::Size& size) {
    return engine::createObject<ModalLayer>(color, size);
}

ModalLayer* ModalLayer::create(const engine::Size& size) { return engine::createObject<ModalLayer>(kDefaultColor, size); }

ModalLayer* ModalLayer::create(const engine::Color4& color) { return engine::createObject<ModalLayer>(color); }

ModalLayer::~ModalLayer() = default;

bool ModalLayer::init() { return init(kDefaultColor, engine::Director::shared().winSize()); }

void ModalLayer::blockInDrawingOrder() {
    // Priority 0 puts the listener back in drawing order, undoing the fixed priority set by init,
    // so call this after creation.
    if (listener_) director_->eventDispatcher().setFixedPriority(listener_, 0);
}

bool ModalLayer::init(const engine::Color4& color) { return init(color, engine::Director::shared().winSize()); }

bool ModalLayer::init(const engine::Color4& color, const engine::Size& size) {
    if (!ColorLayer::init(color, size.width, size.height)) return false;
    director_ = &engine::Director::shared();
    auto* listener = engine::TouchListener::createFor(this, &ModalLayer::onTouchBegan, &ModalLayer::onTouchMoved,
                                                      &ModalLayer::onTouchEnded);
    if (!listener) return false;
    listener->setSwallowsTouches(true);
    engine::EventDispatcher& events = director_->eventDispatcher();
    // The listener is first tied to this node and then moved to the modal priority, which puts it
    // ahead of the scene graph.
    events.addNodeListener(listener, this);
    events.setFixedPriority(listener, EngineConsts::kModalLayerPriority);
    listener_ = listener;
    // Callbacks start empty, and any assigned before init are lost here. Owners assign theirs once
    // the layer is created.
    _touchCallbacks[Began] = nullptr;
    _touchCallbacks[Moved] = nullptr;
    _touchCallbacks[Ended] = nullptr;
    return true;
}

bool ModalLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    call(Began);
    // The touch is claimed even while the layer is hidden. It still reaches what lies below,
    // because setVisible has turned swallowing off.
    return true;
}

void ModalLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    // Small finger jitter is filtered out, so a Moved callback means a real drag.
    if (SystemUtils::touchMovedCheck(touch)) call(Moved);
}

void ModalLayer::onTouchEnded(engine::Touch*, engine::Event*) { call(Ended); }

void ModalLayer::setVisible(bool visible) {
    ColorLayer::setVisible(visible);
    // The listener does not exist until init has created it, hence the check.
    if (listener_) listener_->setSwallowsTouches(visible);
}

void ModalLayer::call(TouchType type) {
    if (!isVisible()) return;
    // find adds no entry for a missing type, and an empty callback is skipped, so owners need to
    // set only the ones they use.
    auto it = _touchCallbacks.find(type);
    if (it != _touchCallbacks.end() && it->second) it->second(this);
}
