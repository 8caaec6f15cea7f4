#pragma once

#include <string>
#include <vector>

#include "ui/UIFlashBaseEx.h"

// The start of a craft: the smith takes the inputs (the consumed pieces, then the materials, six
// places at most) into the forge.
class MakeAnimationPopup : public UIFlashBaseEx<MakeAnimationPopup> {
public:
    static constexpr const char* kFile = "flash/lwf/equip/equipment_create/equipment_create.lwf";
    static constexpr int kIconMax = 6;

    static MakeAnimationPopup* create(const std::vector<int>& equipmentIds, const std::vector<int>& materialIds);
    bool init(const std::vector<int>& equipmentIds, const std::vector<int>& materialIds);
    using UIFlashBaseEx<MakeAnimationPopup>::init;
    std::string getSamFilePath() const override { return kFile; }

    // The pictures of the six places, in order ("" for an empty one).
    static std::vector<std::string> iconPaths(const std::vector<int>& equipmentIds, const std::vector<int>& materialIds);
};
