#pragma once

#include <string>

#include "ui/CSPopup.h"

// A workshop's bonus popup on the land map: its frame "popup_frame" shows the workshop's
// current bonus in "popup_frame.effect.num", fixed when the map is built; "close_button" and the
// back key close it.
class LandEffectPopup : public CSPopup {
public:
    static constexpr const char* kEffectPath = "popup_frame.effect.num";

    // The bonus of the facility's current level: its level table's value in tenths of a percent,
    // with the sign given.
    bool init(const std::string& file, int facility, char sign);
    using CSPopup::init;
    // "+2.5%" for ('+', 25).
    static std::string effectText(char sign, int tenths);

    void callbackClose();
};
