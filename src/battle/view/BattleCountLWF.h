#pragma once

#include "battle/view/BattleLWFBase.h"

// The wave counter between waves: "BATTLE" and the current wave over the wave count.
class BattleCountLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/battle_count/battle_count.lwf";
    // Played from their first frame at every start.
    static constexpr const char* kPartMovies[3] = {"battle", "number_current", "number_total"};

    static BattleCountLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    BattleCountLWF() = default;
    ~BattleCountLWF() override;

    void start(int currentWave, int waveCount, Callback callback);
    using BattleLWFBase::start;
};
