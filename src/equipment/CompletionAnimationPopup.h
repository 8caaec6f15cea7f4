#pragma once

#include <functional>
#include <string>

#include "ui/UIFlashBaseEx.h"

// A collected craft: the finished piece comes out of the forge.
class CompletionAnimationPopup : public UIFlashBaseEx<CompletionAnimationPopup> {
public:
    static constexpr const char* kFile = "flash/lwf/equip/equiptment_complete/equiptment_complete.lwf";

    static CompletionAnimationPopup* create(int equipmentId, std::function<void()> ended);
    bool init(int equipmentId, std::function<void()> ended);
    using UIFlashBaseEx<CompletionAnimationPopup>::init;
    std::string getSamFilePath() const override { return kFile; }
};
