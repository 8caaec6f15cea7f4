#pragma once

#include "battle/view/CommandButton.h"

// The skill command of the input phase; grey while the chosen character cannot use its skill.
class SkillButton : public CommandButton {
public:
    static constexpr const char* kImage = "image/battle/battle_icon11.png";

    // creation: null when the picture does not load
    static SkillButton* create();
    bool init() override;
    using CommandButton::init;
    SkillButton() = default;
    ~SkillButton() override;
};
