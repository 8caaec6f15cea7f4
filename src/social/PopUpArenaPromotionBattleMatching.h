#pragma once

#include <string>

#include "social/PopUpArena.h"

// Beside the matching wait of a promotion series: how many battles the series has and must be
// won, and the win or loss mark of each battle already played. It fills itself from the player's
// standing and the class the series promotes to; it has no buttons.
class PopUpArenaPromotionBattleMatching : public PopUpArena {
public:
    static constexpr const char* kMessage = "background.message";

    static PopUpArenaPromotionBattleMatching* create() {
        return engine::createObject<PopUpArenaPromotionBattleMatching>();
    }
    bool init();
    using CSPopup::init;

    // "background.icon<k>.win" and ".lose".
    static std::string markPath(int battle, bool win);
};
