#pragma once

#include "ui/TouchSprite.h"

// The button that confirms the normal attack while a party member's command is chosen.
class AttackButton : public TouchSprite {
public:
    static constexpr const char* kImage = "image/battle/battle_icon12.png";

    // creation: null when the picture does not load
    static AttackButton* create();
    bool init() override;
    using TouchSprite::init;
    AttackButton() = default;
    ~AttackButton() override;

    // A tap (a short touch) runs the callback; the button is enabled.
    void activate(Callback callback);
    // The tap does nothing; the button is disabled.
    void inactivate();
    // Grey while disabled.
    void setEnabled(bool enabled) override;
    using TouchSprite::setEnabled;
};
