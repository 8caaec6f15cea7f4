#pragma once

#include "ui/CSPopup.h"

// What the player should know of a character needed as a material: its icon and name, how many
// of it they own, and whether an event gives it (with the event's name and banner).
class CharaInfoPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/chara/CharaInfoPopupLayer.csb";
    static constexpr const char* kBannerName = "event_banner";

    static CharaInfoPopup* create() { return engine::createObject<CharaInfoPopup>(); }
    bool init() override;
    using CSPopup::init;

    void open(int characterId);
    using CSPopup::open;
    void callbackClose();
};
