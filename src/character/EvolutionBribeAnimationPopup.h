#pragma once

#include <string>

#include "ui/UIFlashBaseEx.h"

// The bribe's animation over its popup, played once (skippable), with the player's costume.
class EvolutionBribeAnimationPopup : public UIFlashBaseEx<EvolutionBribeAnimationPopup> {
public:
    static constexpr const char* kFile = "flash/lwf/bribe/bribe.lwf";

    std::string getSamFilePath() const override { return kFile; }
    bool init(const EndCallback& endCallback, bool skip) override;
    using UIFlashBaseEx<EvolutionBribeAnimationPopup>::init;
};
