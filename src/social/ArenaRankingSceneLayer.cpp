/*
 * Loads the ranking layout and sets its texts; init decides the switch button's visibility, and
 * createWorldLayout needs the layout loaded first.
 */
#include "social/ArenaRankingSceneLayer.h"

#include "social/ArenaManager.h"

bool ArenaRankingSceneLayer::init() {
    if (!CSLoaderEx::init(kLayoutFile, nullptr)) return false;
    setVisibleFromNameList({"add_button"}, ArenaManager::getOrCreate()->isTournamentOpen(), true);
    return true;
}

void ArenaRankingSceneLayer::createWorldLayout() {
    setLabelString("add_button.text", kTournamentButtonText);
    setLabelString("background.header.title", kWorldTitle);
}
