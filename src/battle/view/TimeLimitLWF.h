#pragma once

#include "battle/view/BattleLWFBase.h"

// The warning that the quest's time limit has run out, played whole.
class TimeLimitLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/timelimit/timelimit.lwf";

    static TimeLimitLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    TimeLimitLWF() = default;
    ~TimeLimitLWF() override;

    void start(Callback callback);
    using BattleLWFBase::start;
};
