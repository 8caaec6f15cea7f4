#pragma once

#include "battle/view/BossBattleLWFBase.h"

// The banner that opens a battle against a boss, played whole.
class BossBattleLWF : public BossBattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/boss_battle/boss_battle.lwf";
    static constexpr const char* kEndEvent = "start_end";

    static BossBattleLWF* create();
    bool init() override;
    using BossBattleLWFBase::init;
    BossBattleLWF() = default;
    ~BossBattleLWF() override;
};
