#pragma once

#include "ui/TouchSprite.h"

// The skill command of the input phase; grey while the chosen character cannot use its skill.
class SkillButton : public TouchSprite {
public:
    static constexpr const char* kImage = "image/battle/battle_icon11.png";

    // creation: null when the picture does not load
    static SkillButton* create();
    bool init() override;
    using TouchSprite::init;
    SkillButton() = default;
    ~SkillButton() override;

    // A tap runs the callback; the button is enabled.
    void activate(Callback callback);
    void inactivate();
    void setEnabled(bool enabled) override;
    using TouchSprite::setEnabled;
};
