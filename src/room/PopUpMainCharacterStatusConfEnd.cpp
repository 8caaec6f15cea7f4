/*
 * Wires the close button at creation and leaves the numbers to setStatusData, which writes the
 * labels but does not open the popup.
 */
#include "room/PopUpMainCharacterStatusConfEnd.h"

bool PopUpMainCharacterStatusConfEnd::init() {
    if (!CSPopup::init(kFile, "background", {"close_button"})) return false;
    setCloseButtonCallback("close_button");
    return true;
}

void PopUpMainCharacterStatusConfEnd::setStatusData(int magic, int chant, int inte) {
    setLabelStringFromInt("background.magic.point", magic);
    setLabelStringFromInt("background.chant.point", chant);
    setLabelStringFromInt("background.inte.point", inte);
}
