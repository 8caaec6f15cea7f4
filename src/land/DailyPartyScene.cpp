#include "land/DailyPartyScene.h"

#include "land/InformationScene.h"
#include "land/LandTablePlacement.h"
#include "land/PartyTable.h"
#include "startup/InformationData.h"
#include "ui/CSLoaderEx.h"
#include "ui/ScrollBar.h"
#include "ui/frame/HeaderEx.h"
#include "land/LandRequestWait.h"

bool DailyPartyScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&DailyPartyScene::sceneLoadStateLayout);
    return true;
}

engine::Scene* DailyPartyScene::createSceneFetching() {
    DailyPartyScene* screen = create();
    if (!screen) return nullptr;
    if (InformationData::getOrCreate()->callInfoInit()) screen->setSceneLoadState(&DailyPartyScene::sceneLoadStateWait);
    return inPlainScene(screen);
}

bool DailyPartyScene::sceneLoadStateWait() {
    if (LandRequestWait::clientIdle()) {
        setSceneLoadState(&DailyPartyScene::sceneLoadStateLayout);
    }
    return false;
}

bool DailyPartyScene::sceneLoadStateLayout() {
    // Built once: a profile pushed over the list pops back to it.
    setSceneLoadState(nullptr);
    layout_ = CSLoaderEx::createNode(kLayoutFile);
    if (!layout_) return true;
    addChild(layout_);
    if (HeaderEx* header = HeaderEx::create(Header::kHeadingLand, 0, true)) addChild(header);
    layout_->setCommonButtonCallbackShort("return_button", [this](engine::Node* sender) { callbackReturn(sender); });
    _escapeKeyCallback = [this] { callbackReturn(nullptr); };
    const bool empty = InformationData::getOrCreate()->getRecommendedParties().empty();
    layout_->setVisibleFromNameList({"frame.none_node"}, empty, false);
    if (empty) return true;
    table_ = PartyTable::create();
    if (!LandTablePlacement::addCentred(layout_, "frame.node", table_)) return true;
    table_->reloadData();
    if (ScrollBar* bar = ScrollBar::create(table_, ScrollBar::kImagePathDefault, true, 5)) table_->parent()->addChild(bar);
    return true;
}

void DailyPartyScene::callbackReturn(engine::Node*) { replaceScene<InformationScene>(kTransitionAnimationLoading); }
