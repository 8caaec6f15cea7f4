#pragma once

#include "battle/view/BossBattleLWFBase.h"

// The banner that opens a battle against an intruding boss, played whole.
class IntrusionBattleStartLWF : public BossBattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/intrusion_battle_start/intrusion_battle_start.lwf";
    static constexpr const char* kEndEvent = "start_end";

    static IntrusionBattleStartLWF* create();
    bool init() override;
    using BossBattleLWFBase::init;
    IntrusionBattleStartLWF() = default;
    ~IntrusionBattleStartLWF() override;
};
