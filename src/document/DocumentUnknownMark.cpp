/*
 * Draws unobtained entries with a black tint and a "?" label.
 */
#include "document/DocumentUnknownMark.h"

#include "engine/Node.h"
#include "ui/LabelEx.h"

void DocumentUnknownMark::darken(engine::Node* node) {
    if (!node) return;
    // Without the cascade, the node's children would keep their colours.
    node->setCascadeColor(true);
    node->setColor({0, 0, 0});
}

LabelEx* DocumentUnknownMark::createLabel(float pictureHeight) {
    LabelEx* label = LabelEx::create("?", kLabelStyle);
    if (label) label->setFontSize(pictureHeight / 2);
    return label;
}
