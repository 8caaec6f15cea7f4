/*
 * Loads the menu's layout and then writes its title.
 */
#include "replay/RecollectionSceneLayer.h"

bool RecollectionSceneLayer::init() {
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    setLabelString("frame.title.text", kTitle);
    return true;
}
