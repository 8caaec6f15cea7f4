#pragma once

#include "land/LandEffectPopup.h"

// The popup of the refining workshop's success bonus, opened by a tap on the workshop on the land map.
class LandRefiningPopup : public LandEffectPopup {
public:
    static constexpr const char* kLayoutFile = "csb/land/LandRefiningPopupLayer.csb";
    static constexpr int kFacility = 8;

    static LandRefiningPopup* create() { return engine::createObject<LandRefiningPopup>(); }
    bool init() override { return LandEffectPopup::init(kLayoutFile, kFacility, '+'); }
    using LandEffectPopup::init;
    LandRefiningPopup() = default;
};
