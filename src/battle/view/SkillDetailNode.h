#pragma once

#include <string>

#include "ui/CSLoaderEx.h"

// The panel that explains the chosen character's skill while the skill command is held: name,
// text, gauge cost and level bonus.
class SkillDetailNode : public CSLoaderEx {
public:
    static constexpr const char* kLayout = "csb/battle/90216_battle_skill_00_node.csb";
    static constexpr float kFadeDuraion = 0.2f;

    // creation: null when the layout does not load
    static SkillDetailNode* create();
    bool init() override;
    using CSLoaderEx::init;
    SkillDetailNode() = default;
    ~SkillDetailNode() override;

    // The cost with one decimal; the level as "+n" only above 0.
    void setViewData(const std::string& name, const std::string& comment, int level, float cost);
    void open();
    void close();
};
