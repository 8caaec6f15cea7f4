/*
 * Shows the day's recommended parties as a list, or a placeholder node when there are none.
 * Loading goes through an optional wait state and then a layout state that runs once.
 */
#include "land/DailyPartyScene.h"

#include "land/PartyTable.h"
#include "startup/InformationData.h"
#include "ui/CSLoaderEx.h"

bool DailyPartyScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&DailyPartyScene::sceneLoadStateLayout);
    return true;
}

engine::Scene* DailyPartyScene::createSceneFetching() {
    DailyPartyScene* screen = create();
    if (!screen) return nullptr;
    // This replaces the layout state set by init, so the list is not built before the requested
    // data is in.
    if (InformationData::getOrCreate()->callInfoInit()) screen->setSceneLoadState(&DailyPartyScene::sceneLoadStateWait);
    return inPlainScene(screen);
}

bool DailyPartyScene::sceneLoadStateWait() {
    return waitForClient(&DailyPartyScene::sceneLoadStateLayout);
}

bool DailyPartyScene::sceneLoadStateLayout() {
    // Built once: a profile pushed over the list pops back to it.
    setSceneLoadState(nullptr);
    layout_ = addLandLayout(kLayoutFile);
    // The load state is already cleared, so a layout that fails to load is not tried again and
    // both pointers stay null.
    if (!layout_) return true;
    const bool empty = InformationData::getOrCreate()->getRecommendedParties().empty();
    layout_->setVisibleFromNameList({"frame.none_node"}, empty, false);
    if (empty) return true;
    table_ = PartyTable::create();
    addListCentred(layout_, "frame.node", table_, true);
    return true;
}

void DailyPartyScene::callbackReturn(engine::Node*) {
    replaceScene(LandScreenNames::kInformation, {}, kTransitionAnimationLoading);
}
