#pragma once

#include "ui/CSPopup.h"

// The title screen's question whether to download the resources again: start closes it, stop
// goes back to the title screen through the loading switch.
class ResourceReDownloadPopup : public CSPopup {
public:
    static constexpr const char* kLayoutFile = "csb/basic/ResourceReDownloadPopup.csb";
    static ResourceReDownloadPopup* create() { return engine::createObject<ResourceReDownloadPopup>(); }
    bool init();
};
