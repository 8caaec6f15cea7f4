#include "shop/EventPointRewardScene.h"

#include "shop/EventPointChangeScene.h"
#include "shop/EventPointRewardSceneLayer.h"
#include "shop/EventQuestSelectScene.h"
#include "shop/TableEventPointRewardSelect.h"

void EventPointRewardScene::onEnter() {
    EventSceneBase::onEnter();
    if (layer_) return;
    layer_ = EventPointRewardSceneLayer::create();
    if (!layer_) return;
    addChild(layer_);
    layer_->setCommonButtonCallbackShort("point_change_button", [this](engine::Node*) { callbackPointChangeButton(); });
    layer_->setCommonButtonCallbackShort("return_button", [this](engine::Node*) { callbackReturnButton(); });
    table_ = TableEventPointRewardSelect::create();
    if (table_) addTable(layer_, "table_bg", table_, true);
    addHeader();
}

void EventPointRewardScene::callbackPointChangeButton() {
    replaceScene<EventPointChangeScene>(kTransitionAnimationLoading);
}

void EventPointRewardScene::callbackReturnButton() { replaceScene<EventQuestSelectScene>(kTransitionAnimationLoading); }
