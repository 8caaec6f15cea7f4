#include "shop/EventPlansScene.h"

#include "shop/EventEntranceScene.h"
#include "shop/EventPlansSceneLayer.h"
#include "shop/TableEventSelect.h"

void EventPlansScene::onEnter() {
    EventSceneBase::onEnter();
    if (layer_) return;
    layer_ = EventPlansSceneLayer::create();
    if (!layer_) return;
    addChild(layer_);
    layer_->setCommonButtonCallbackShort("return_button", [this](engine::Node*) { callbackReturnButton(); });
    table_ = TableEventSelect::create(TableEventSelect::kCreateTypePlans);
    if (table_) scrollBar_ = addTable(layer_, "table_bg", table_, table_->getCellCnt() > 1);
    addHeader();
}

void EventPlansScene::callbackReturnButton() {
    if (!_sceneReplaceScene) return;
    if (engine::Scene* scene = EventEntranceScene::createScene(EventEntranceScene::kReturnKindStageSelect)) {
        replaceScene(scene, kTransitionAnimationLoading);
    }
}
