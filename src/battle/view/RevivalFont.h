#pragma once

#include "engine/Sprite.h"

// The word over a fallen combatant whose revival is due or waiting.
class RevivalFont : public engine::Sprite {
public:
    enum ViewType : int { kViewHidden = 0, kViewDue = 1, kViewDueLit = 2, kViewWaiting = 3 };
    static constexpr const char* kDueImage = "image/battle/battle_font08.png";
    static constexpr const char* kDueLitImage = "image/battle/battle_font08_1.png";
    static constexpr const char* kWaitingImage = "image/battle/battle_font10.png";
    static constexpr const char* kOverlayImage = "image/battle/battle_other02.png";

    // creation: hidden; null when a picture does not load
    static RevivalFont* create();
    bool init() override;
    using engine::Sprite::init;
    RevivalFont() = default;
    ~RevivalFont() override;

    // 0 hides; 1 to 3 show their word (only 2 with the overlay); another value changes nothing.
    void setView(int viewType);
    engine::Sprite* getOverlay() const { return overlay_; }

private:
    engine::Sprite* overlay_ = nullptr;  // a child
};
