/*
 * Swaps the widget's label and sizes the widget around it; a new label and a new area both end in
 * fitToText.
 */
#include "engine/ui/TextWidget.h"

#include "engine/Label.h"

namespace engine::ui {

namespace {
// Behind the widget's own children.
constexpr int kLabelZ = -1;
}  // namespace

bool TextWidget::replaceLabel(Label* label) {
    if (!label) return false;
    if (label_) removePart(label_);
    label_ = label;
    label_->setAnchor({0.5f, 0.5f});
    addPart(label_, kLabelZ);
    fitToText();
    return true;
}

void TextWidget::fitToText() {
    if (!label_) return;
    Size size = label_->contentSize();
    // An area of (200, 0) around an 80 by 20 label gives a widget of 200 by 20.
    if (area_.width > 0) size.width = area_.width;
    if (area_.height > 0) size.height = area_.height;
    Widget::setContentSize(size);
    label_->setPosition({size.width / 2, size.height / 2});
}

void TextWidget::setTextArea(const Size& area) {
    area_ = area;
    fitToText();
}

}  // namespace engine::ui
