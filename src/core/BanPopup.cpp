#include "core/BanPopup.h"

#include "core/ErrorPopupRoutes.h"
#include "engine/Application.h"
#include "engine/Settings.h"

bool BanPopup::init() {
    if (!CSPopup::init(kLayoutFile, "background", {"button_inquiry", "button_title"})) return false;
    setName("BanPopup");
    setCommonButtonCallbackShort("button_inquiry", [](engine::Node*) {
        const std::string url = engine::Settings::shared().string("urls.inquiry");
        if (!url.empty()) engine::Application::shared().openUrl(url);
    });
    setCommonButtonCallbackShort("button_title", [this](engine::Node*) { ErrorPopupRoutes::backToStart(this); });
    return true;
}
