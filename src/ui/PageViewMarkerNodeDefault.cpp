/*
 * Draws a marker as a coloured square with a number label inside it, and recolours the square when
 * the marker becomes active or inactive. The square is found by its tag, not through a kept
 * pointer, so both action methods look it up among the children.
 */
#include "ui/PageViewMarkerNodeDefault.h"

#include <string>

#include "engine/Scene.h"
#include "ui/LabelEx.h"

PageViewMarkerNodeDefault* PageViewMarkerNodeDefault::create(int number) {
    return engine::createObject<PageViewMarkerNodeDefault>(number);
}

bool PageViewMarkerNodeDefault::init(int number) {
    if (!engine::Node::init()) return false;
    engine::ColorLayer* square = engine::ColorLayer::create(engine::Color4(kInactiveColor, 255), kSize, kSize);
    if (!square) return false;
    square->setTag(kColorLayerTag);
    addChild(square);
    // Without the game font the square still marks the page.
    if (LabelEx* label = LabelEx::create(std::to_string(number), 0)) {
        label->setPosition(kSize / 2, kSize / 2);
        square->addChild(label);
    }
    // PageViewMarker centres and spaces its row by this size; at zero, neighbours would stand only
    // the spacing apart.
    setContentSize(square->contentSize());
    return true;
}

engine::ColorLayer* PageViewMarkerNodeDefault::colorLayer() const {
    return dynamic_cast<engine::ColorLayer*>(childByTag(kColorLayerTag));
}

void PageViewMarkerNodeDefault::activeAction() {
    if (engine::ColorLayer* square = colorLayer()) square->setColor(kActiveColor);
}

void PageViewMarkerNodeDefault::notActiveAction() {
    if (engine::ColorLayer* square = colorLayer()) square->setColor(kInactiveColor);
}
