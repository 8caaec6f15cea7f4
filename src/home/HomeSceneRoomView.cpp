/*
 * Builds the room view by binding the layout's five buttons to one callback, then locking two of
 * them against the player's level.
 */
#include "home/HomeSceneRoomView.h"

#include "data/ini/LockSettingIni.h"

HomeSceneRoomView* HomeSceneRoomView::create(ButtonCallback callback) {
    return createView<HomeSceneRoomView>(std::move(callback));
}

bool HomeSceneRoomView::initialize(ButtonCallback callback) {
    if (!initLayout(kLayoutFile, {"Button_1", "Button_2", "Button_3", "Button_4", "Button_5"}, std::move(callback))) return false;
    const LockSettingIni* locks = LockSettingIni::getOrCreate();
    // Locks are looked up by button name, so the layout has to be loaded first.
    lockBelow(kEsotericButton, locks->getEsoteric());
    lockBelow(kSewingButton, locks->getSewing());
    return true;
}
