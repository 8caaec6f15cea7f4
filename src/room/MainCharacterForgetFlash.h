#pragma once

#include <string>

#include "ui/UIFlashBaseEx.h"

// Played once over the status screen after the spent points taken back, the main character in the worn avatars;
// a touch skips it.
class MainCharacterForgetFlash : public UIFlashBaseEx<MainCharacterForgetFlash> {
public:
    static constexpr const char* kSamFilePath = "flash/lwf/forget/forget.lwf";

    bool init(const EndCallback& endCallback, bool skip) override;
    using UIFlashBaseEx<MainCharacterForgetFlash>::init;
    std::string getSamFilePath() const override { return kSamFilePath; }
};
