/*
 * Loads the shared stage-select layout, hides its side buttons and writes the given title.
 */
#include "replay/RecollectionCharacterQuestSceneLayer.h"

bool RecollectionCharacterQuestSceneLayer::init(const std::string& title) {
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    setVisibleFromNameList({"next_button", "back_button"}, false, false);
    setLabelString("frame.title.text", title);
    return true;
}
