#pragma once

#include "tutorial/TutorialConfirmPopup.h"

// Asks whether to skip the tutorial's battles (the home screen opens it).
class TutorialBattleSkipPopup : public TutorialConfirmPopup {
public:
    static constexpr const char* kLayoutFile = "csb/tutorial/ConfirmSkipBattlePopup.csb";

    static TutorialBattleSkipPopup* create();
    bool init();
    TutorialBattleSkipPopup() = default;
};
