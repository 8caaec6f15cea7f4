#pragma once

#include <string>

#include "ui/UIFlashBaseEx.h"

// The element raise played once over the screen: the base's picture takes in the material's.
class SynthesisElementAnimationPopup : public UIFlashBaseEx<SynthesisElementAnimationPopup> {
public:
    static constexpr const char* kFile = "flash/lwf/enhancement_attribute/enhancement_attribute.lwf";

    static SynthesisElementAnimationPopup* create(const EndCallback& endCallback, int baseCharacterId, int materialItemId);
    bool init(const EndCallback& endCallback, int baseCharacterId, int materialItemId);
    using UIFlashBaseEx<SynthesisElementAnimationPopup>::init;
    std::string getSamFilePath() const override { return kFile; }
};
