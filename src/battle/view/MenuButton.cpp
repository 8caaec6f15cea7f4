/*
 * Builds the button from its picture and puts a lock in front of setEnabled, so a locked button
 * ignores enabling and disabling alike.
 */
#include "battle/view/MenuButton.h"

MenuButton* MenuButton::create() { return engine::createObject<MenuButton>(); }

MenuButton::~MenuButton() = default;

bool MenuButton::init() {
    if (!TouchSprite::init(kImage, false)) return false;
    setTouchScale(kSelectScale);
    return true;
}

void MenuButton::setEnabled(bool enabled) {
    if (locked_) return;
    TouchSprite::setEnabled(enabled, EngineUtils::kGrayScale);
}
