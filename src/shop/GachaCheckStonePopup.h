#pragma once

#include "shop/BaseGachaCheckPopup.h"

// A single stone-priced draw paid with a gacha-stone ticket: one button per kind of ticket, on
// while the player holds one of it.
class GachaCheckStonePopup : public BaseGachaCheckPopup {
public:
    static constexpr const char* kFile = "csb/gacha/GachaCheckPopupLayer03.csb";
    static constexpr const char* kTicketButtons[] = {"ButtonPlay01", "ButtonPlay02", "ButtonPlay03"};

    static GachaCheckStonePopup* create() { return engine::createObject<GachaCheckStonePopup>(); }
    bool init();
    using BaseGachaCheckPopup::init;

    void open(const GachaMasterValueEx& entry, bool multi);
    using BaseGachaCheckPopup::open;

    // The item ids of the three tickets, in button order.
    static int ticketItemId(int button);
};
