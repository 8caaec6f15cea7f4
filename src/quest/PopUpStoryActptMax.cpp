/*
 * Loads its layout and lets the one button close it.
 */
#include "quest/PopUpStoryActptMax.h"

bool PopUpStoryActptMax::init() {
    if (!CSPopup::init(kFile, "background", {"close_button"})) return false;
    setCloseButtonCallback("close_button");
    return true;
}
