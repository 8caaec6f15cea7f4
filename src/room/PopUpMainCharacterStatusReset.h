#pragma once

#include <string>

#include "ui/CSPopup.h"

// Asks whether to take back the points added on screen; its button reads "リセット", or "決定"
// when the return button asks before leaving power-up mode.
class PopUpMainCharacterStatusReset : public CSPopup {
public:
    static constexpr const char* kFile = "csb/room/PopUpMainCharacterStatusReset.csb";
    static constexpr const char* kResetText = "リセット";
    static constexpr const char* kDecideText = "決定";

    static PopUpMainCharacterStatusReset* create() { return engine::createObject<PopUpMainCharacterStatusReset>(); }
    bool init() override;
    using CSPopup::init;
    PopUpMainCharacterStatusReset() = default;

    using CSPopup::open;
    void open(const std::string& buttonText);
};
