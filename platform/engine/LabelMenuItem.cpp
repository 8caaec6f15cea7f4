/*
 * Wraps a label as a menu item's only visual, mirroring state onto it: selection scales the item,
 * disabling recolours the label. Both changes save the old value first, so undoing them depends on
 * saving only from the normal state.
 */
#include "engine/LabelMenuItem.h"

#include "engine/Label.h"

namespace engine {

LabelMenuItem* LabelMenuItem::create(Label* label, Callback callback) {
    return createObject<LabelMenuItem>(label, std::move(callback));
}

bool LabelMenuItem::init(Label* label, Callback callback) {
    if (!label || !MenuItem::init(std::move(callback))) return false;
    setLabel(label);
    return true;
}

void LabelMenuItem::setLabel(Label* label) {
    if (!label || label == label_) return;
    if (label_) removeChild(label_, true);
    label_ = label;
    if (label->parent()) label->removeFromParent(false);
    label->setAnchor(Vec2(0, 0));
    label->setPosition(Vec2(0, 0));
    addChild(label);
    // Saved before the disabled colour is painted over it, so that enabling later restores the
    // label's own colour.
    enabledColor_ = label->color();
    if (!enabled_) label->setColor(disabledColor_);
    fitToLabel();
}

void LabelMenuItem::fitToLabel() {
    if (label_) setContentSize(label_->contentSize());
}

void LabelMenuItem::setText(const std::string& text) {
    if (!label_) return;
    label_->setText(text);
    fitToLabel();
}

void LabelMenuItem::setDisabledColor(const Color3& color) {
    disabledColor_ = color;
    if (!enabled_ && label_) label_->setColor(color);
}

void LabelMenuItem::select() {
    if (!enabled_) return;
    // A repeated select keeps the first base: 1.0 zooms to 1.2 and stays there instead of reaching
    // 1.44.
    if (!selected_) baseScale_ = scale();
    MenuItem::select();
    setScale(baseScale_ * kSelectedZoom);
}

void LabelMenuItem::unselect() {
    if (selected_) setScale(baseScale_);
    MenuItem::unselect();
}

void LabelMenuItem::setEnabled(bool enabled) {
    // Without this return, disabling twice would save the disabled colour as the enabled one.
    if (enabled == enabled_) return;
    if (label_) {
        if (!enabled) enabledColor_ = label_->color();
        label_->setColor(enabled ? enabledColor_ : disabledColor_);
    }
    MenuItem::setEnabled(enabled);
}

}  // namespace engine
