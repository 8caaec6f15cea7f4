/*
 * Holds the entered event period for the event screens. Init looks up the event id that the other
 * methods work from, while the points and the cleared flag stay until they are overwritten or
 * reset.
 */
#include "quest/EventManager.h"

#include "core/SceneBase.h"
#include "data/master/EventManagementMaster.h"
#include "data/master/EventMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuest.h"

bool EventManager::init(int eventManagementId) {
    // Comes first, so the points and the cleared flag of an earlier period do not show up in the
    // new one.
    reset();
    eventManagementId_ = eventManagementId;
    eventId_ = EventManagementMaster::getOrCreate()->getValueFromPrimaryKey(eventManagementId)->event_id();
    return true;
}

void EventManager::reset() {
    eventManagementId_ = 0;
    eventId_ = 0;
    addPoint_ = 0;
    _eventClearFlg = false;
}

void EventManager::replaceEventScene() {
    SceneBase::replaceScene(kEventQuestSelectScreen, {}, kTransitionAnimationLoading);
}

bool EventManager::isPointEvent() const {
    if (eventId_ == 0) return false;
    return EventMaster::getOrCreate()->getValueFromPrimaryKey(eventId_)->point_id() > 0;
}

bool EventManager::setEventClear() {
    // Lowered before the check, so an early return leaves no stale result from an earlier call.
    _eventClearFlg = false;
    const int stageId = EventMaster::getOrCreate()->getValueFromPrimaryKey(eventId_)->stage_id();
    const UserQuest* quests = UserQuest::getOrCreate();
    for (int questId : StageMaster::getOrCreate()->getValueFromPrimaryKey(stageId)->questIds()) {
        // An empty list reads as [0], which is no quest to clear.
        if (questId == 0) continue;
        const UserQuestValueEx* row = quests->findQuest(questId);
        // A quest without a user row counts as not cleared: for quests 5 and 6 with a cleared row
        // for 5 only, the answer is false.
        if (!row || !row->isClear()) return false;
    }
    _eventClearFlg = true;
    return true;
}
