#pragma once

#include "ui/CSPopup.h"

// Asks whether to spend the points: each status before and after, the raised ones in red with
// their up mark.
class PopUpMainCharacterStatusConf : public CSPopup {
public:
    static constexpr const char* kFile = "csb/room/PopUpMainCharacterStatusConf.csb";

    static PopUpMainCharacterStatusConf* create() { return engine::createObject<PopUpMainCharacterStatusConf>(); }
    bool init() override;
    using CSPopup::init;
    PopUpMainCharacterStatusConf() = default;

    using CSPopup::open;
    void open(int magic, int chant, int inte);
};
