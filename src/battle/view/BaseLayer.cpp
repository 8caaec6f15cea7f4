/*
 * Slides a layer out and back; the flag changes as soon as a move starts, not when it ends.
 */
#include "battle/view/BaseLayer.h"

#include "engine/Move.h"

BaseLayer::~BaseLayer() = default;

bool BaseLayer::init(float slideOffset) {
    hidden_ = false;
    slideOffset_ = slideOffset;
    return engine::Layer::init();
}

void BaseLayer::view(float duration) {
    if (!hidden_) return;
    setVisible(true);
    hidden_ = false;
    runAction(engine::Move::to(duration, {0, 0}));
}

void BaseLayer::hide(float duration) {
    if (hidden_) return;
    setVisible(false);
    hidden_ = true;
    // A relative move: without the check above, a second hide would add the offset again.
    runAction(engine::Move::by(duration, {0, slideOffset_}));
}
