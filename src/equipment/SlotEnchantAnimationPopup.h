#pragma once

#include <string>

#include "ui/UIFlashBaseEx.h"

// The slot enchanting played once over its check popup, the main character in their worn
// avatars with the piece as it now is: it opens, then plays "success" or "fail". A touch does
// not skip it.
class SlotEnchantAnimationPopup : public UIFlashBaseEx<SlotEnchantAnimationPopup> {
public:
    static constexpr const char* kFile = "flash/lwf/equip/equipment_slot_enchant/equipment_slot_enchant.lwf";
    static constexpr const char* kStartEndEvent = "start0_end";
    static constexpr const char* kSuccessLabel = "success";
    static constexpr const char* kFailLabel = "fail";

    static SlotEnchantAnimationPopup* create(const EndCallback& endCallback, bool success, int equipmentId);
    bool init(const EndCallback& endCallback, bool success, int equipmentId);
    using UIFlashBaseEx<SlotEnchantAnimationPopup>::init;
    std::string getSamFilePath() const override { return kFile; }

    // The opening has ended: the outcome plays.
    void callbackStart();
    bool isSuccess() const { return success_; }

private:
    bool success_ = false;
};
