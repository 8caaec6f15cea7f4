/*
 * Loads the layout, which must succeed before the two buttons get their handlers.
 */
#include "core/BanPopup.h"

#include "core/ErrorPopupRoutes.h"
#include "engine/Settings.h"
#include "lib/AppUtils.h"

bool BanPopup::init() {
    if (!CSPopup::init(kLayoutFile, "background", {"button_inquiry", "button_title"})) return false;
    setName("BanPopup");
    setCommonButtonCallbackShort("button_inquiry", [](engine::Node*) {
        const std::string url = engine::Settings::shared().string("urls.inquiry");
        // With no page configured the button does nothing; the setting is read at each press, so a
        // changed value counts.
        if (!url.empty()) AppUtils::openURL(url);
    });
    setCommonButtonCallbackShort("button_title", [this](engine::Node*) { ErrorPopupRoutes::backToStart(this); });
    return true;
}
