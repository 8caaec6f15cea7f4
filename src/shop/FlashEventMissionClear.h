#pragma once

#include "ui/FlashRewardBase.h"

// The clear animation of one event mission: the mission's name as the title and its reward.
class FlashEventMissionClear : public FlashRewardBase {
public:
    static constexpr Kind kKindMissionClear = 1;

    static FlashEventMissionClear* create(int missionId, const EndCallback& endCallback);
    bool init(int missionId, const EndCallback& endCallback);
    using FlashRewardBase::init;

    int getMissionId() const { return missionId_; }

private:
    int missionId_ = 0;
};
