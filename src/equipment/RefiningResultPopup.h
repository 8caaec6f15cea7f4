#pragma once

#include "ui/CSPopup.h"

class RefiningCheckPopup;

// The outcome of a refining: success or failure, the piece, its level and attack before and
// after, and the way to another attempt on the same piece (through a fresh check).
class RefiningResultPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/equip/EquipRefiningResultPopupLayer.csb";
    static constexpr const char* kMaskImage = "image/equipment/mask_equip_res.png";

    static RefiningResultPopup* create() { return engine::createObject<RefiningResultPopup>(); }
    bool init() override;
    using CSPopup::init;

    void open(int uId, int oldLv, int oldAttack, bool success, RefiningCheckPopup* checkPopup);
    using CSPopup::open;
    void callbackButtonRefining();
    void callbackButtonClose();

    int getUId() const { return uId_; }

private:
    int uId_ = 0;
    RefiningCheckPopup* checkPopup_ = nullptr;  // a sibling; both live as long as the screen
};
