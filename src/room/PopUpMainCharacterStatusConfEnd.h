/*
 * Declares a popup made empty by create and filled by setStatusData, which takes the final values,
 * not the points added to them.
 */
#pragma once

#include "ui/CSPopup.h"

// The statuses after the points were spent.
class PopUpMainCharacterStatusConfEnd : public CSPopup {
public:
    static constexpr const char* kFile = "csb/room/PopUpMainCharacterStatusConfEnd.csb";

    static PopUpMainCharacterStatusConfEnd* create() { return engine::createObject<PopUpMainCharacterStatusConfEnd>(); }
    bool init() override;
    using CSPopup::init;
    PopUpMainCharacterStatusConfEnd() = default;

    void setStatusData(int magic, int chant, int inte);
};
