#pragma once

#include <functional>
#include <string>

#include "engine/Scene.h"

namespace qfn {
class EventListenerEscapeKey;
}
namespace engine {
namespace ui {
class WebView;
}
}  // namespace engine

class CSPopup;

// A popup holding a web view, with close and back buttons and the back key. Pages steer it by
// the scheme their links start with: "close:" closes it, "browser:<address>" opens the address
// outside the game, "mailto:" links go to the mail program.
class WebViewLayer : public engine::Layer {
public:
    static constexpr const char* kCloseScheme = "close:";
    static constexpr const char* kBrowserScheme = "browser:";
    static constexpr const char* kMailScheme = "mailto:";
    static constexpr const char* kPopupFile = "csb/basic/WebViewPopup.csb";

    // creation: null when the popup layout does not load
    static WebViewLayer* create(const std::string& url);
    using engine::Layer::init;
    bool init(const std::string& url);
    WebViewLayer() = default;
    ~WebViewLayer() override;

    // buttons and pages
    void onPushedCloseButton(engine::Node* sender);
    void onPushedBackButton(engine::Node* sender);
    bool onShouldStartLoading(engine::ui::WebView* view, const std::string& url);
    void onDidFinishLoading(engine::ui::WebView* view, const std::string& url);

    engine::ui::WebView* webView() const { return webView_; }
    CSPopup* popup() const { return popup_; }

    // Run when the close button (or the back key on the first page) has closed the popup;
    // the owner assigns it.
    std::function<void()> _closeCallback;

private:
    // Leaves the tree now but lives to the end of the frame: the caller may still be inside
    // one of our children.
    void removeSafely();

    engine::ui::WebView* webView_ = nullptr;  // a child of the popup's panel
    CSPopup* popup_ = nullptr;                // a child
    qfn::EventListenerEscapeKey* keyListener_ = nullptr;
};
