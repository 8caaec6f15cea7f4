#pragma once

#include "ui/CSPopup.h"

// Any other return code, a reply whose signature does not hold included: back to the start.
class UnexpectedErrorPopup : public CSPopup {
public:
    static constexpr const char* kLayoutFile = "csb/basic/UnexpectedErrorPopup.csb";
    static UnexpectedErrorPopup* create() { return engine::createObject<UnexpectedErrorPopup>(); }
    bool init();
};
