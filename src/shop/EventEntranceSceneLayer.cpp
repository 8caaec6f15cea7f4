/*
 * Loads the entrance layout and checks the planned periods once, so later changes leave the button
 * as it is.
 */
#include "shop/EventEntranceSceneLayer.h"

#include "data/master/EventManagementMaster.h"

bool EventEntranceSceneLayer::init() {
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    if (EventManagementMaster::getOrCreate()->getPlansList().empty()) setButtonEnable("plans_button", false);
    return true;
}
