#pragma once

#include <string>

#include "ui/CSLoaderEx.h"

// One section of the battle menu's column: a layout whose height, taken as it loads, is the
// height of its frame "Image_8".
class PopupBattleMenuNode : public CSLoaderEx {
public:
    static constexpr const char* kFrameName = "Image_8";

    // creation: null when the layout does not load
    static PopupBattleMenuNode* create(const std::string& file);
    bool init(const std::string& file);
    using CSLoaderEx::init;
    PopupBattleMenuNode() = default;
    ~PopupBattleMenuNode() override;

    // 0 when the layout has no frame.
    float getSectionHeight() const { return sectionHeight_; }

private:
    float sectionHeight_ = 0;
};
