/*
 * Builds a one-button popup from its layout and wires the title button to the route back to the
 * start.
 */
#include "core/UnexpectedErrorPopup.h"

#include "core/ErrorPopupRoutes.h"

bool UnexpectedErrorPopup::init() {
    // Stops before any button is wired when the base cannot set up the layout, so the caller sees
    // false.
    if (!CSPopup::init(kLayoutFile, "background", {"button_title"})) return false;
    setName("UnexpectedErrorPopup");
    setCommonButtonCallbackShort("button_title", [this](engine::Node*) { ErrorPopupRoutes::backToStart(this); });
    return true;
}
