#pragma once

#include <string>

#include "ui/UIFlashBaseEx.h"

// The refining played once over the screen, the main character in their worn avatars at the
// anvil with the piece: it opens, then plays "success" or "fail". A touch skips it.
class RefiningAnimationPopup : public UIFlashBaseEx<RefiningAnimationPopup> {
public:
    static constexpr const char* kFile = "flash/lwf/equip/equipment_refine/equipment_refine.lwf";
    static constexpr const char* kStartEndEvent = "start0_end";
    static constexpr const char* kSuccessLabel = "success";
    static constexpr const char* kFailLabel = "fail";

    static RefiningAnimationPopup* create(const EndCallback& endCallback, bool success, int equipmentId);
    bool init(const EndCallback& endCallback, bool success, int equipmentId);
    using UIFlashBaseEx<RefiningAnimationPopup>::init;
    std::string getSamFilePath() const override { return kFile; }

    // The opening has ended: the outcome plays.
    void callbackStart();
    bool isSuccess() const { return success_; }

private:
    bool success_ = false;
};
