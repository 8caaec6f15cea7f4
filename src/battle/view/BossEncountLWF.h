#pragma once

#include "battle/view/EncountLWFBase.h"

// The boss's arrival: "start1" with the turn limit of a speed challenge in digits, "start0"
// without.
class BossEncountLWF : public EncountLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/boss_encount/boss_encount.lwf";

    static BossEncountLWF* create();
    bool init() override;
    using EncountLWFBase::init;
    BossEncountLWF() = default;
    ~BossEncountLWF() override;

    void start(Callback callback, unsigned turnNumber, int characterId) override;
    using EncountLWFBase::start;
};
