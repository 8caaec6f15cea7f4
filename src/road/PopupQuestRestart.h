#pragma once

#include "ui/CSPopup.h"

// Asks a player past the tutorial whether to resume the battle a suspended-battle file holds:
// "button_1" resumes it in the battle load screen, "button_4" and the back key give it up, go
// home and delete the file.
class PopupQuestRestart : public CSPopup {
public:
    static constexpr const char* kLayoutFile = "csb/basic/90101_basic_qres_popup_00_layer.csb";
    static constexpr const char* kPanel = "popup_frame01_2";

    static PopupQuestRestart* create();
    bool init() override;
    using CSPopup::init;
    void open() override;

    // Gives the battle up: home through the curtain, then the file goes.
    static void closeUtil();
};
