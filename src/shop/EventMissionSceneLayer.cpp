/*
 * Loads the layout and titles it from the event id in EventManager, so an event must be entered
 * before this is created.
 */
#include "shop/EventMissionSceneLayer.h"

#include "data/master/EventMaster.h"
#include "quest/EventManager.h"

bool EventMissionSceneLayer::init() {
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    const int eventId = EventManager::getOrCreate()->getEventId();
    setLabelString("background.header.title", EventMaster::getOrCreate()->getValueFromPrimaryKey(eventId)->name());
    return true;
}
