#pragma once

#include "ui/CSPopup.h"

// Return code 5: the app must be updated. The store button opens the store page and leaves the
// popup open; the title button goes back to the start.
class UpdatePopup : public CSPopup {
public:
    static constexpr const char* kLayoutFile = "csb/basic/UpdatePopup.csb";
    static UpdatePopup* create() { return engine::createObject<UpdatePopup>(); }
    bool init();
};
