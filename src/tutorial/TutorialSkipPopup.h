#pragma once

#include "tutorial/TutorialConfirmPopup.h"

// Asks whether to skip the tutorial.
class TutorialSkipPopup : public TutorialConfirmPopup {
public:
    static constexpr const char* kLayoutFile = "csb/tutorial/ConfirmSkipPopup.csb";

    static TutorialSkipPopup* create();
    bool init();
    TutorialSkipPopup() = default;
};
