#pragma once

#include "ui/CSPopup.h"

// A recipe in full: its picture, rarity, plain making time, the inputs (pieces first, then the
// materials with their counts, six at most), the cost and the player's money.
class MakeDetailPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/equip/EquipMakeDetailPopupLayer.csb";
    static constexpr const char* kMaskImage = "image/equipment/mask_equip_res.png";
    static constexpr int kInputMax = 6;

    static MakeDetailPopup* create() { return engine::createObject<MakeDetailPopup>(); }
    bool init() override;
    MakeDetailPopup() = default;

    void open(int equipmentId);
    using CSPopup::open;
    void callbackButtonClose() { close(); }

    int getEquipmentId() const { return equipmentId_; }

private:
    int equipmentId_ = 0;
};
