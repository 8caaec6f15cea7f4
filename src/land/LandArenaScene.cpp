#include "land/LandArenaScene.h"

#include "land/LandArenaLogTable.h"
#include "land/LandMainScene.h"
#include "land/LandTablePlacement.h"
#include "tutorial/TutorialService.h"
#include "ui/CSLoaderEx.h"
#include "ui/frame/HeaderEx.h"

bool LandArenaScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&LandArenaScene::sceneLoadStateLayout);
    return true;
}

bool LandArenaScene::sceneLoadStateLayout() {
    setSceneLoadState(nullptr);
    layout_ = CSLoaderEx::createNode(kLayoutFile);
    if (!layout_) return true;
    addChild(layout_);
    if (HeaderEx* header = HeaderEx::create(Header::kHeadingLand, 0, true)) addChild(header);
    table_ = LandArenaLogTable::create();
    if (LandTablePlacement::addCentred(layout_, "list_frame.node", table_)) table_->reloadData();
    layout_->setVisibleFromNameList({"list_frame.node.no_data"}, !table_ || table_->getRows().empty(), false);
    layout_->setCommonButtonCallbackShort("return_button", [this](engine::Node* sender) { callbackReturn(sender); });
    _escapeKeyCallback = [this] { callbackReturn(nullptr); };
    TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameLand, PHPDefine::kSub1TutorialArena);
    return true;
}

void LandArenaScene::callbackReturn(engine::Node*) { replaceScene<LandMainScene>(kTransitionAnimationLoading); }
