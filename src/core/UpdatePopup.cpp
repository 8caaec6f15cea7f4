/*
 * Builds a two-button popup whose handlers differ in what they need: the store button uses no
 * popup state, while the title button hands the popup itself to ErrorPopupRoutes.
 */
#include "core/UpdatePopup.h"

#include "core/ErrorPopupRoutes.h"
#include "lib/AppUtils.h"
#include "ui/EngineUtils.h"

bool UpdatePopup::init() {
    if (!CSPopup::init(kLayoutFile, "background", {"button_update", "button_title"})) return false;
    setName("UpdatePopup");
    setCommonButtonCallbackShort("button_update", [](engine::Node*) {
        const std::string url = EngineUtils::getStoreUrl(2);
        // With an empty store address the press does nothing and the popup stays as it was.
        if (!url.empty()) AppUtils::openURL(url);
    });
    setCommonButtonCallbackShort("button_title", [this](engine::Node*) { ErrorPopupRoutes::backToStart(this); });
    return true;
}
