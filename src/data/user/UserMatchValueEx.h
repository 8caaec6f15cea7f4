#pragma once

#include <optional>

#include "data/user/UserMatchValue.h"

// The arena standing with the recent wins summed for the arena screens.
class UserMatchValueEx : public UserMatchValue {
public:
    using UserMatchValue::UserMatchValue;

    // The sum of the recent results. A piece that is not a decimal integer (the one empty piece
    // of an empty text included) counts as 0.
    int getLatestWinCnt() const;
    // Whether battle `battle` (from 1) of a promotion series of `max` battles was won, read from
    // the recent results counted from their end (battle `max` reads the last entry); nothing
    // when that entry lies outside the recent results.
    std::optional<bool> getPromotionBattleWon(int battle, int max) const;
};
