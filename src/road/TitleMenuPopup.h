#pragma once

#include <functional>
#include <string>

#include "ui/CSPopup.h"

// The title's menu: the information, questions and inquiry pages, the resource re-download (it
// only closes the menu in this build) and the takeover, which the title screen opens.
class TitleMenuPopup : public CSPopup {
public:
    static constexpr const char* kLayoutFile = "csb/basic/TitleMenuPopup.csb";
    static constexpr const char* kInfoPage = "/info/index.php?i=list";
    static constexpr const char* kRootPage = "/";

    static TitleMenuPopup* create();
    bool init() override;
    using CSPopup::init;
    // What the takeover button does once the menu has closed: the title screen opens its
    // takeover popup. The menu knows its screen only through this.
    void setTakeoverCallback(std::function<void()> callback) { takeover_ = std::move(callback); }

    // The web-view host's page (the host is a setting of the build, the API host by default).
    static std::string webPageUrl(const std::string& page);

private:
    void addWebView(const std::string& page);

    std::function<void()> takeover_;
};
