/*
 * Shows one daily ranking as a list, running as a small state machine in which each load state
 * names the next. A screen opened from the building starts at the layout state, while one opened
 * by name may first wait for its data.
 */
#include "land/CharacterRankingScene.h"

#include "land/RankingTable.h"
#include "startup/InformationData.h"
#include "ui/CSLoaderEx.h"

bool CharacterRankingScene::init(RankingType type) {
    if (!SceneBase::init()) return false;
    type_ = type;
    setSceneLoadState(&CharacterRankingScene::sceneLoadStateLayout);
    return true;
}

engine::Scene* CharacterRankingScene::createSceneFetching(RankingType type) {
    CharacterRankingScene* screen = create(type);
    if (!screen) return nullptr;
    // create has already set the layout state through init; it is replaced by the wait only when
    // callInfoInit returns true.
    if (InformationData::getOrCreate()->callInfoInit()) screen->setSceneLoadState(&CharacterRankingScene::sceneLoadStateWait);
    return inPlainScene(screen);
}

bool CharacterRankingScene::sceneLoadStateWait() {
    return waitForClient(&CharacterRankingScene::sceneLoadStateLayout);
}

bool CharacterRankingScene::sceneLoadStateLayout() {
    // Built once: a character's detail pushed over the list pops back to it.
    setSceneLoadState(nullptr);
    layout_ = addLandLayout(kLayoutFile);
    if (!layout_) return true;
    const bool empty = RankingTable::rowsOf(type_).empty();
    layout_->setVisibleFromNameList({"frame.none_node"}, empty, false);
    // An empty ranking ends here with table_ still null, so users of getTable must allow for that.
    if (empty) return true;
    table_ = RankingTable::create(type_);
    addListCentred(layout_, "frame.node", table_, true);
    return true;
}

void CharacterRankingScene::callbackReturn(engine::Node*) {
    replaceScene(LandScreenNames::kInformation, {}, kTransitionAnimationLoading);
}
