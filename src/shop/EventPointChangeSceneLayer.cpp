/*
 * Writes the player's points in the entered event into the header label, at init and again on each
 * reload, reading the record afresh.
 */
#include "shop/EventPointChangeSceneLayer.h"

#include "data/user/UserEvent.h"
#include "shop/EventPointScheme.h"

bool EventPointChangeSceneLayer::init() {
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    reload();
    return true;
}

void EventPointChangeSceneLayer::reload() {
    setLabelStringFromInt("background.header.have_num", EventPointScheme::record().point());
}
