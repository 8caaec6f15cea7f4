#pragma once

#include <functional>

#include "ui/CSPopup.h"

// The question before a slot enchanting: the gold held against the full price (a sale or not),
// and the slots the piece will have, the new one marked. It sends the request and plays the
// outcome's animation over itself; the popup closes when the animation ends.
class SlotEnchantCheckPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/equip/EquipSlotEnchantCheckPopupLayer.csb";
    static constexpr int kSlotMax = 4;

    static SlotEnchantCheckPopup* create(std::function<void()> closeCallback) {
        return engine::createObject<SlotEnchantCheckPopup>(std::move(closeCallback));
    }
    bool init(std::function<void()> closeCallback);
    using CSPopup::init;

    void open(int uId);
    using CSPopup::open;
    void callbackButtonEnchant();
    // The close button, the back key and the end of the animation.
    void callbackButtonClose();
    // Once the client is idle, whatever the reply: success is a piece that became another.
    void callbackWait();

    int getUId() const { return uId_; }
    int getEquipmentIdBefore() const { return equipmentId_; }

private:
    int uId_ = 0;
    int equipmentId_ = 0;
    std::function<void()> closeCallback_;
};
