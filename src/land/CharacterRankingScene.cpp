#include "land/CharacterRankingScene.h"

#include "land/InformationScene.h"
#include "land/LandTablePlacement.h"
#include "land/RankingTable.h"
#include "startup/InformationData.h"
#include "ui/CSLoaderEx.h"
#include "ui/ScrollBar.h"
#include "ui/frame/HeaderEx.h"
#include "land/LandRequestWait.h"

bool CharacterRankingScene::init(RankingType type) {
    if (!SceneBase::init()) return false;
    type_ = type;
    setSceneLoadState(&CharacterRankingScene::sceneLoadStateLayout);
    return true;
}

engine::Scene* CharacterRankingScene::createSceneFetching(RankingType type) {
    CharacterRankingScene* screen = create(type);
    if (!screen) return nullptr;
    if (InformationData::getOrCreate()->callInfoInit()) screen->setSceneLoadState(&CharacterRankingScene::sceneLoadStateWait);
    return inPlainScene(screen);
}

bool CharacterRankingScene::sceneLoadStateWait() {
    if (LandRequestWait::clientIdle()) {
        setSceneLoadState(&CharacterRankingScene::sceneLoadStateLayout);
    }
    return false;
}

bool CharacterRankingScene::sceneLoadStateLayout() {
    // Built once: a character's detail pushed over the list pops back to it.
    setSceneLoadState(nullptr);
    layout_ = CSLoaderEx::createNode(kLayoutFile);
    if (!layout_) return true;
    addChild(layout_);
    if (HeaderEx* header = HeaderEx::create(Header::kHeadingLand, 0, true)) addChild(header);
    layout_->setCommonButtonCallbackShort("return_button", [this](engine::Node* sender) { callbackReturn(sender); });
    _escapeKeyCallback = [this] { callbackReturn(nullptr); };
    const bool empty = RankingTable::rowsOf(type_).empty();
    layout_->setVisibleFromNameList({"frame.none_node"}, empty, false);
    if (empty) return true;
    table_ = RankingTable::create(type_);
    if (!LandTablePlacement::addCentred(layout_, "frame.node", table_)) return true;
    table_->reloadData();
    if (ScrollBar* bar = ScrollBar::create(table_, ScrollBar::kImagePathDefault, true, 5)) table_->parent()->addChild(bar);
    return true;
}

void CharacterRankingScene::callbackReturn(engine::Node*) { replaceScene<InformationScene>(kTransitionAnimationLoading); }
