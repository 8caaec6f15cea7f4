#pragma once

#include "ui/TouchSprite.h"

// The button that switches automatic play on and off; its picture says which.
class AutoButton : public TouchSprite {
public:
    static constexpr const char* kImageOff = "image/battle/battle_font04.png";
    static constexpr const char* kImageOn = "image/battle/battle_font05.png";

    // creation: null when the picture does not load
    static AutoButton* create();
    bool init() override;
    using TouchSprite::init;
    AutoButton() = default;
    ~AutoButton() override;

    void setIsOn(bool on);
};
