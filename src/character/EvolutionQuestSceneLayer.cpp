/*
 * Loads the layout file, then hides its background.header node.
 */
#include "character/EvolutionQuestSceneLayer.h"

bool EvolutionQuestSceneLayer::init() {
    if (!CSLoaderEx::init(kFile, nullptr)) return false;
    setVisibleFromNameList({"background.header"}, false, false);
    return true;
}
