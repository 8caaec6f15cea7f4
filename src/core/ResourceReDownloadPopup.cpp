/*
 * Loads the popup's layout and, only if that succeeds, wires its buttons; both close the popup,
 * but stop requests the title scene first.
 */
#include "core/ResourceReDownloadPopup.h"

#include "core/ErrorPopupRoutes.h"

bool ResourceReDownloadPopup::init() {
    if (!CSPopup::init(kLayoutFile, "background", {"button_start", "button_stop"})) return false;
    setName("ResourceReDownloadPopup");
    setCommonButtonCallbackShort("button_start", [this](engine::Node*) { close(); });
    setCommonButtonCallbackShort("button_stop", [this](engine::Node*) {
        ErrorPopupRoutes::toTitleScene();
        close();
    });
    return true;
}
