#pragma once

#include "data/user/UserMatchValue.h"

// The arena standing with the recent wins summed for the arena screens.
class UserMatchValueEx : public UserMatchValue {
public:
    using UserMatchValue::UserMatchValue;

    // The sum of the recent results. A piece that is not a decimal integer (the one empty piece
    // of an empty text included) counts as 0.
    int getLatestWinCnt() const;
};
