#pragma once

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

    // The web-view host's page (the host is a setting of the build, the API host by default).
    static std::string webPageUrl(const std::string& page);

private:
    void addWebView(const std::string& page);
};
