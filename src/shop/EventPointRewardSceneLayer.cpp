/*
 * Loads the layout and writes the total points earned in the entered event once, at init.
 */
#include "shop/EventPointRewardSceneLayer.h"

#include "data/user/UserEvent.h"
#include "shop/EventPointScheme.h"

bool EventPointRewardSceneLayer::init() {
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    setLabelStringFromInt("background.header.total_num", EventPointScheme::record().total_point());
    return true;
}
