/*
 * Wires the title menu's buttons: three open a web page over the menu, the others close it. The
 * web pages are children of the popup, so they belong to the menu and not to the title screen.
 */
#include "road/TitleMenuPopup.h"

#include "engine/Settings.h"
#include "ui/WebViewLayer.h"

TitleMenuPopup* TitleMenuPopup::create() { return engine::createObject<TitleMenuPopup>(); }

bool TitleMenuPopup::init() {
    if (!CSPopup::init(kLayoutFile, "background", {"button_close"})) return false;
    setName("TitleMenuPopup");
    setCloseButtonCallback("button_close");
    setCommonButtonCallbackShort("background.button_info", [this](engine::Node*) { addWebView(kInfoPage); });
    setCommonButtonCallbackShort("background.button_qa", [this](engine::Node*) { addWebView(kRootPage); });
    setCommonButtonCallbackShort("background.button_inquiry", [this](engine::Node*) { addWebView(kRootPage); });
    setCommonButtonCallbackShort("background.button_redownload", [this](engine::Node*) { close(); });
    setCommonButtonCallbackShort("background.button_takeover", [this](engine::Node*) {
        // The menu closes before the callback opens the next popup; with no callback set, the
        // button just closes the menu.
        close();
        if (takeover_) takeover_();
    });
    return true;
}

std::string TitleMenuPopup::webPageUrl(const std::string& page) {
    const engine::Settings& settings = engine::Settings::shared();
    std::string host = settings.string("web.info_host");
    if (host.empty()) host = settings.apiHost();
    // Nothing is put between host and page, so a page must begin with "/".
    return "http://" + host + page;
}

void TitleMenuPopup::addWebView(const std::string& page) {
    if (WebViewLayer* view = WebViewLayer::create(webPageUrl(page))) addChild(view);
}
