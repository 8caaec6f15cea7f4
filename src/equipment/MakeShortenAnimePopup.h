#pragma once

#include <functional>
#include <string>

#include "ui/UIFlashBaseEx.h"

// A shortening that leaves time on the clock: the piece in the forge jumps ahead.
class MakeShortenAnimePopup : public UIFlashBaseEx<MakeShortenAnimePopup> {
public:
    static constexpr const char* kFile = "flash/lwf/equip/equiptment_skip/equipment_skip.lwf";

    static MakeShortenAnimePopup* create(std::function<void()> ended, int equipmentId);
    bool init(std::function<void()> ended, int equipmentId);
    using UIFlashBaseEx<MakeShortenAnimePopup>::init;
    std::string getSamFilePath() const override { return kFile; }
};
