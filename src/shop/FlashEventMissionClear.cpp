/*
 * Looks up an event mission and feeds its name and rewards to the shared reward animation, passing
 * the end callback through unchanged.
 */
#include "shop/FlashEventMissionClear.h"

#include "data/master/EventMissionMaster.h"
#include "ui/LabelEx.h"

FlashEventMissionClear* FlashEventMissionClear::create(int missionId, const EndCallback& endCallback){
    return engine::createObject<FlashEventMissionClear>(missionId, endCallback);
}

bool FlashEventMissionClear::init(int missionId, const EndCallback& endCallback) {
    missionId_ = missionId;
    // missionId must be a key of the mission master, as its row supplies both title and reward.
    const EventMissionMasterValueEx* mission = EventMissionMaster::getOrCreate()->getValueFromPrimaryKey(missionId);
    return FlashRewardBase::init(kKindMissionClear, mission->name(), mission->rewards(), endCallback);
}
