#pragma once

#include <string>

#include "ui/UIFlashBaseEx.h"

// The limit-break letters that cut in over the synthesis result before the limit icons light.
class LimitCutinFlash : public UIFlashBaseEx<LimitCutinFlash> {
public:
    static constexpr const char* kFile = "flash/lwf/genkai_letter/genkai_letter.lwf";
    std::string getSamFilePath() const override { return kFile; }
};
