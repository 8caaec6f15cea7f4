/*
 * Shows a page inside a popup and reacts to the two buttons, the back key and the links the page
 * follows. init() builds the popup, wires the callbacks and then loads the page. Closing by button
 * or key goes through the popup's close and then runs _closeCallback, while a page's close link
 * removes the layer at once without either.
 */
#include "ui/WebViewLayer.h"

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/ui/WebView.h"
#include "lib/AppUtils.h"
#include "lib/EventListenerEscapeKey.h"
#include "ui/CSPopup.h"

namespace {

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

WebViewLayer* WebViewLayer::create(const std::string& url) { return engine::createObject<WebViewLayer>(url); }

WebViewLayer::~WebViewLayer() = default;

bool WebViewLayer::init(const std::string& url) {
    if (!Layer::init()) return false;
    popup_ = CSPopup::create(kPopupFile, "WebViewPanel", {"CloseBtn", "BackBtn"});
    if (!popup_) return false;
    addChild(popup_);
    // Hidden until there is a page to go back to; its button state stays as the popup sets it.
    popup_->setVisibleFromNameList({"BackBtn"}, false, false);
    popup_->setCommonButtonCallbackShort("CloseBtn", [this](engine::Node* sender) { onPushedCloseButton(sender); }, true);
    popup_->setCommonButtonCallbackShort("BackBtn", [this](engine::Node* sender) { onPushedBackButton(sender); }, true);

    engine::Node* panel = popup_->searchChild("WebViewPanel");
    webView_ = engine::ui::WebView::create();
    if (!webView_ || !panel) return false;
    webView_->setAnchor(engine::Vec2(0, 0));
    webView_->setContentSize(panel->contentSize());
    webView_->setShouldStartLoadingCallback(
        [this](engine::ui::WebView* view, const std::string& link) { return onShouldStartLoading(view, link); });
    webView_->setDidFinishLoadingCallback(
        [this](engine::ui::WebView* view, const std::string& link) { onDidFinishLoading(view, link); });
    // Loaded after both callbacks are set, so that no event of the first page can come before
    // them.
    webView_->loadURL(url);
    panel->addChild(webView_);

    popup_->open();

    auto* key = qfn::EventListenerEscapeKey::create();
    key->setCallback([this](engine::Event* event) {
        // Stops the key press here, so that listeners further down do not react to it as well.
        event->stopPropagation();
        if (webView_->canGoBack()) webView_->goBack();
        else onPushedCloseButton(nullptr);
    });
    engine::Director::shared().eventDispatcher().addNodeListener(key, this);
    keyListener_ = key;
    return true;
}

void WebViewLayer::removeSafely() {
    // retain() must come first: the pool then owns this extra reference, and removeFromParent()
    // gives up only the parent's.
    retain();
    autorelease();
    removeFromParent();
}

void WebViewLayer::onPushedCloseButton(engine::Node*) {
    popup_->close([this] {
        // The owner's callback runs while the layer is still in the tree; the removal follows it.
        if (_closeCallback) _closeCallback();
        removeSafely();
    });
}

void WebViewLayer::onPushedBackButton(engine::Node*) {
    // Asked again at the press, because the button's visibility dates from the last finished load.
    if (webView_->canGoBack()) webView_->goBack();
}

bool WebViewLayer::onShouldStartLoading(engine::ui::WebView*, const std::string& url) {
    // The scheme must open the address: a page's own address that merely contains one of
    // these words (a query, a fragment) is an ordinary page.
    if (startsWith(url, kCloseScheme)) {
        removeSafely();
        return false;
    }
    if (startsWith(url, kBrowserScheme)) {
        // Cuts off the prefix, so "browser:abc" opens "abc"; a mail link below keeps its scheme,
        // which belongs to the address.
        AppUtils::openURL(url.substr(std::char_traits<char>::length(kBrowserScheme)));
        return false;
    }
    if (startsWith(url, kMailScheme)) {
        AppUtils::openURL(url);
        return false;
    }
    return true;
}

void WebViewLayer::onDidFinishLoading(engine::ui::WebView* view, const std::string&) {
    // Each finished load may have changed the history, so the button is shown or hidden anew.
    popup_->setVisibleFromNameList({"BackBtn"}, view->canGoBack(), false);
}
