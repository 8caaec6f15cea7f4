#pragma once

#include "battle/view/BattleLWFBase.h"

// The word that a failed speed challenge shows at the turn start, played whole.
class ChallengeFailedLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/challenge_failed/challenge_failed.lwf";

    static ChallengeFailedLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    ChallengeFailedLWF() = default;
    ~ChallengeFailedLWF() override;

    void start(Callback callback);
    using BattleLWFBase::start;
};
