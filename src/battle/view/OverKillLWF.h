#pragma once

#include "battle/view/BattleLWFBase.h"

// The overkill count: how many hits struck an enemy that had already fallen.
class OverKillLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/overkill/overkill.lwf";
    static constexpr const char* kTensMovie = "dig_ten_mc";
    static constexpr const char* kOnesMovie = "dig_one_mc";
    // The largest count shown (the battle rules' overkill maximum).
    static constexpr int kOverKillMax = 99;

    static OverKillLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    OverKillLWF() = default;
    ~OverKillLWF() override;

    // A count above kOverKillMax (or below 0) does nothing. No callback: nothing waits for the count.
    void start(int count);
    using BattleLWFBase::start;
};
