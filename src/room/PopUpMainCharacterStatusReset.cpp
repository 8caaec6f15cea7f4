/*
 * Wires the close button at creation and rewrites the reset button's text before each opening, so
 * one popup serves both wordings.
 */
#include "room/PopUpMainCharacterStatusReset.h"

bool PopUpMainCharacterStatusReset::init() {
    if (!CSPopup::init(kFile, "background", {"reset_button", "close_button"})) return false;
    setCloseButtonCallback("close_button");
    return true;
}

void PopUpMainCharacterStatusReset::open(const std::string& buttonText) {
    setLabelString("reset_button.text", buttonText);
    CSPopup::open();
}
