/*
 * Shows the amount held beside the cost and closes on its button or the escape key; both labels
 * are filled in before the popup opens.
 */
#include "character/PointNotEnoughPopup.h"

bool PointNotEnoughPopup::init() {
    if (!CSPopup::init(kFile, "popup_frame", {"close_button"})) return false;
    setCommonButtonCallbackShort("close_button", [this](engine::Node*) { callbackClose(); });
    _escapeKeyCallback = [this] { callbackClose(); };
    return true;
}

void PointNotEnoughPopup::open(int held, int cost) {
    setLabelStringFromInt("popup_frame.possession.num", held);
    setLabelStringFromInt("popup_frame.cost.num", cost);
    CSPopup::open();
}

void PointNotEnoughPopup::callbackClose() { close(); }
