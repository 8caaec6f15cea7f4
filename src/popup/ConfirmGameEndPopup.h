#pragma once

#include "ui/CSPopup.h"

// Quit the app? Yes ends it; no (and the back key) closes and removes the popup.
class ConfirmGameEndPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/basic/ConfirmGameEndPopup.csb";

    static ConfirmGameEndPopup* create() { return engine::createObject<ConfirmGameEndPopup>(); }
    bool init();
    using CSPopup::init;

    void callbackYesButton(engine::Node* sender);
};
