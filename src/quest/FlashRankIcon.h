#pragma once

#include "ui/LWFNodeEx.h"

// The clear-rank badge of quest lists and results.
class FlashRankIcon : public LWFNodeEx {
public:
    static constexpr const char* kFile = "flash/lwf/rank_icon/rank_icon.lwf";
    // 0 appears, any other value stays.
    using State = int;
    static constexpr State kStateAppear = 0;
    static constexpr State kStateStay = 1;

    static FlashRankIcon* create(State state, int rank, float scale);
    bool init(State state, int rank, float scale);
    FlashRankIcon() = default;
};
