#pragma once

#include "shop/BaseGachaCheckPopup.h"

// The confirmation of every multi-draw and of the single draws not paid in stones with tickets:
// "召喚" when the cost is covered; short of stones the button leads to the stone shop instead,
// short of another currency it is off.
class GachaCheckPopup : public BaseGachaCheckPopup {
public:
    static constexpr const char* kFile = "csb/gacha/GachaCheckPopupLayer01.csb";
    static constexpr const char* kPlayText = "召喚";
    static constexpr const char* kStoneBuyText = "ruzの購入";

    static GachaCheckPopup* create() { return engine::createObject<GachaCheckPopup>(); }
    bool init();
    using BaseGachaCheckPopup::init;

    void open(const GachaMasterValueEx& entry, bool multi);
    using BaseGachaCheckPopup::open;
};
