/*
 * Loads the list's layout, leaving the caption empty until the scene writes the sort name.
 */
#include "room/EsotericListSceneLayer.h"

bool EsotericListSceneLayer::init() {
    if (!CSLoaderEx::init(kFile, nullptr)) return false;
    setVisibleFromNameList({"sort_frame2"}, false, false);
    setLabelString("sort_frame1.text", "");
    return true;
}
