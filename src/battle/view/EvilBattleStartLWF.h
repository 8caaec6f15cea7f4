#pragma once

#include "battle/view/BossBattleLWFBase.h"

// The banner that opens a battle against an evil boss, played whole.
class EvilBattleStartLWF : public BossBattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/evil_battle_start/evil_battle_start.lwf";
    static constexpr const char* kEndEvent = "end_end";

    static EvilBattleStartLWF* create();
    bool init() override;
    using BossBattleLWFBase::init;
    EvilBattleStartLWF() = default;
    ~EvilBattleStartLWF() override;
};
