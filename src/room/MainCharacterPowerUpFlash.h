#pragma once

#include <string>

#include "ui/UIFlashBaseEx.h"

// Played once over the status screen after the points spent (the main character powering up), the main character in the worn avatars;
// a touch skips it.
class MainCharacterPowerUpFlash : public UIFlashBaseEx<MainCharacterPowerUpFlash> {
public:
    static constexpr const char* kSamFilePath = "flash/lwf/kyouka/kyouka.lwf";

    bool init(const EndCallback& endCallback, bool skip) override;
    using UIFlashBaseEx<MainCharacterPowerUpFlash>::init;
    std::string getSamFilePath() const override { return kSamFilePath; }
};
