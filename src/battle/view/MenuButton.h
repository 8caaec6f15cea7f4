#pragma once

#include "ui/TouchSprite.h"

// The button that opens the battle menu. The scene locks it during the early tutorial, and a
// locked button keeps whatever state it had.
class MenuButton : public TouchSprite {
public:
    static constexpr const char* kImage = "image/battle/battle_font06.png";

    // creation: null when the picture does not load
    static MenuButton* create();
    bool init() override;
    using TouchSprite::init;
    MenuButton() = default;
    ~MenuButton() override;

    // Grey while disabled; nothing changes while locked.
    void setEnabled(bool enabled) override;
    using TouchSprite::setEnabled;
    bool isLocked() const { return locked_; }
    void setLocked(bool locked) { locked_ = locked; }

private:
    bool locked_ = false;
};
