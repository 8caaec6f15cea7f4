#pragma once

#include "ui/CSPopup.h"

// Return code 8: the account is banned. The inquiry button opens the inquiry page and leaves the
// popup open; the title button goes back to the start.
class BanPopup : public CSPopup {
public:
    static constexpr const char* kLayoutFile = "csb/basic/BanPopup.csb";
    static BanPopup* create() { return engine::createObject<BanPopup>(); }
    bool init();
};
