#pragma once

#include "ui/CSPopup.h"

// Asks whether to take back every spent point, paid with the status reset ticket when one is
// held, else with stones; without either only the way to the stone shop is offered.
class PopUpMainCharacterForgetConf : public CSPopup {
public:
    static constexpr const char* kFile = "csb/room/PopUpMainCharacterForgetConf.csb";

    static PopUpMainCharacterForgetConf* create() { return engine::createObject<PopUpMainCharacterForgetConf>(); }
    bool init() override;
    using CSPopup::init;
    PopUpMainCharacterForgetConf() = default;

    void open() override;
};
