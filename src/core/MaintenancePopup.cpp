/*
 * Loads a popup with a message label and one button, which hands the popup itself to the shared
 * route back to the start.
 */
#include "core/MaintenancePopup.h"

#include "core/ErrorPopupRoutes.h"
#include "ui/SystemUtils.h"

bool MaintenancePopup::init() {
    if (!CSPopup::init(kLayoutFile, "Popup", {"TitleBtn"})) return false;
    setName("MaintenancePopup");
    setCommonButtonCallbackShort("TitleBtn", [this](engine::Node*) { ErrorPopupRoutes::backToStart(this); });
    return true;
}

void MaintenancePopup::setMessage(const std::string& text) {
    setLabelString("Popup.Msg", SystemUtils::replaceLineFeed(text));
}
