/*
 * Shows the arena's match log inside the land layout. It has no wait state, since the table
 * supplies its own rows, and goes straight from init to a layout state that runs once.
 */
#include "land/LandArenaScene.h"

#include "land/LandArenaLogTable.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"

bool LandArenaScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&LandArenaScene::sceneLoadStateLayout);
    return true;
}

bool LandArenaScene::sceneLoadStateLayout() {
    setSceneLoadState(nullptr);
    layout_ = addLandLayout(kLayoutFile);
    if (!layout_) return true;
    table_ = LandArenaLogTable::create();
    addListCentred(layout_, "list_frame.node", table_, false);
    // The no-data node shows when the table could not be created or has no rows; the null test
    // must come first.
    layout_->setVisibleFromNameList({"list_frame.node.no_data"}, !table_ || table_->getRows().empty(), false);
    TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameLand, PHPDefine::kSub1TutorialArena);
    return true;
}

void LandArenaScene::callbackReturn(engine::Node*) {
    replaceScene(LandScreenNames::kMain, {}, kTransitionAnimationLoading);
}
