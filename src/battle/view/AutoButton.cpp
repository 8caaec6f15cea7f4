/*
 * Starts with the off picture and swaps it on request; it stores no on/off state to ask for later.
 */
#include "battle/view/AutoButton.h"

AutoButton* AutoButton::create() { return engine::createObject<AutoButton>(); }

AutoButton::~AutoButton() = default;

bool AutoButton::init() {
    if (!TouchSprite::init(kImageOff, false)) return false;
    setTouchScale(kSelectScale);
    return true;
}

void AutoButton::setIsOn(bool on) { setTexture(std::string(on ? kImageOn : kImageOff)); }
