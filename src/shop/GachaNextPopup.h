#pragma once

#include "ui/CSPopup.h"

// The summon asked for again has closed: the popup names it, and its close (or the back key)
// goes back to the summoning screen.
class GachaNextPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/gacha/GachaNextPopupLayer.csb";
    // The summoning screen, by its screen name; "retry" false opens the carousel.
    static constexpr const char* kMainScreen = "gacha";

    static GachaNextPopup* create(int gachaId) { return engine::createObject<GachaNextPopup>(gachaId); }
    bool init(int gachaId);
    using CSPopup::init;

    void callbackCloseButton(engine::Node* sender);
};
