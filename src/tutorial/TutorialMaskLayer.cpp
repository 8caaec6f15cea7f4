/*
 * Darkens the screen around a rectangular hole by moving four window-sized panels whose anchors
 * lie on the edges facing the hole. The panels are made once in init() and then just moved and
 * scaled: reset() parks them, maskingWithRect() closes them around a hole at once or over time.
 * Both stop the running moves first, so the latest call decides where the panels end.
 */
#include "tutorial/TutorialMaskLayer.h"

#include "engine/Director.h"
#include "engine/Move.h"
#include "engine/Parallel.h"
#include "engine/Scale.h"
#include "ui/EngineUtils.h"

TutorialMaskLayer* TutorialMaskLayer::create() { return engine::createObject<TutorialMaskLayer>(); }

bool TutorialMaskLayer::init() {
    if (!engine::Layer::init()) return false;
    setName("TutorialMaskLayer");
    setContentSize(EngineUtils::kVisibleSize);
    // Must be read before the panels are made, since addMaskLayer() takes their size from it.
    visibleSize_ = engine::Director::shared().visibleSize();
    top_ = addMaskLayer();
    bottom_ = addMaskLayer();
    left_ = addMaskLayer();
    right_ = addMaskLayer();
    if (!top_ || !bottom_ || !left_ || !right_) return false;
    reset();
    return true;
}

engine::Node* TutorialMaskLayer::addMaskLayer() {
    engine::ColorLayer* panel =
        engine::ColorLayer::create(engine::Color4(0, 0, 0, 255), visibleSize_.width, visibleSize_.height);
    if (!panel) return nullptr;
    // reset() sets each panel's anchor on the edge that faces the hole, so positions have to refer
    // to the anchor.
    panel->setAnchorIgnoredForPosition(false);
    panel->setOpacity(kOpacity);
    addChild(panel);
    return panel;
}

void TutorialMaskLayer::reset() {
    const float w = contentSize().width;
    const float h = contentSize().height;
    // The margin between the design area and the window, on each side.
    const engine::Size margin{(visibleSize_.width - w) * 0.5f, (visibleSize_.height - h) * 0.5f};
    for (engine::Node* panel : {top_, bottom_, left_, right_}) panel->stopAllActions();
    top_->setAnchor({0.5f, 0});
    top_->setPosition(w / 2, h + margin.height);
    bottom_->setAnchor({0.5f, 1});
    bottom_->setPosition(w / 2, -margin.height);
    left_->setAnchor({1, 0.5f});
    left_->setPosition(0, h / 2);
    // maskingWithRect() squeezes the side panels to the hole's height; at rest they need their
    // full height back.
    left_->setScale(1);
    right_->setAnchor({0, 0.5f});
    right_->setPosition(w, h / 2);
    right_->setScale(1);
}

void TutorialMaskLayer::maskingWithRect(const engine::Rect& hole, bool animated) {
    for (engine::Node* panel : {top_, bottom_, left_, right_}) panel->stopAllActions();
    const float w = contentSize().width;
    const float h = contentSize().height;
    // The hole's origin.y plus its height is the distance from the area's top down to the hole's
    // top edge. On an area 480 high, origin.y 60 and height 40 give top 380, bottom 340 and middle
    // 360.
    const float top = h - (hole.origin.y + hole.size.height);
    const float bottom = top - hole.size.height;
    const float middle = top - hole.size.height / 2;
    // The side panels are as high as the window, so a hole 60 high in a window of 600 scales them
    // to 0.1.
    const float sideScale = visibleSize_.height > 0 ? hole.size.height / visibleSize_.height : 0;
    const engine::Vec2 topAt{w / 2, top};
    const engine::Vec2 bottomAt{w / 2, bottom};
    const engine::Vec2 leftAt{hole.origin.x, middle};
    const engine::Vec2 rightAt{hole.origin.x + hole.size.width, middle};
    if (animated) {
        top_->runAction(engine::Move::to(kMoveDuration, topAt));
        bottom_->runAction(engine::Move::to(kMoveDuration, bottomAt));
        left_->runAction(engine::Parallel::create(
            {engine::Move::to(kMoveDuration, leftAt), engine::Scale::to(kMoveDuration, 1, sideScale)}));
        right_->runAction(engine::Parallel::create(
            {engine::Move::to(kMoveDuration, rightAt), engine::Scale::to(kMoveDuration, 1, sideScale)}));
        return;
    }
    top_->setPosition(topAt);
    bottom_->setPosition(bottomAt);
    left_->setPosition(leftAt);
    left_->setScaleY(sideScale);
    right_->setPosition(rightAt);
    right_->setScaleY(sideScale);
}
