#pragma once

#include "ui/CSPopup.h"

// The piece a collected craft brought: its icon and name, its detail (the status button), the
// character box to put it on someone (the equip button), or close.
class MakeResultPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/equip/EquipMakeResultPopupLayer.csb";

    static MakeResultPopup* create() { return engine::createObject<MakeResultPopup>(); }
    bool init() override;
    MakeResultPopup() = default;

    void open(int equipmentId);
    using CSPopup::open;
    void callbackButtonStatus();
    void callbackButtonEquip();
    void callbackButtonClose();
};
