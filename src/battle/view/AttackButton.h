#pragma once

#include "battle/view/CommandButton.h"

// The button that confirms the normal attack while a party member's command is chosen.
class AttackButton : public CommandButton {
public:
    static constexpr const char* kImage = "image/battle/battle_icon12.png";

    // creation: null when the picture does not load
    static AttackButton* create();
    bool init() override;
    using CommandButton::init;
    AttackButton() = default;
    ~AttackButton() override;
};
