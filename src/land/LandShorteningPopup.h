#pragma once

#include "land/LandEffectPopup.h"

// The popup of the shortening workshop's cut of making times, opened by a tap on the workshop on the land map.
class LandShorteningPopup : public LandEffectPopup {
public:
    static constexpr const char* kLayoutFile = "csb/land/LandShorteningPopupLayer.csb";
    static constexpr int kFacility = 9;

    static LandShorteningPopup* create() { return engine::createObject<LandShorteningPopup>(); }
    bool init() override { return LandEffectPopup::init(kLayoutFile, kFacility, '-'); }
    using LandEffectPopup::init;
    LandShorteningPopup() = default;
};
