#include "shop/EventMissionScene.h"

#include "shop/EventMissionSceneLayer.h"
#include "shop/EventQuestSelectScene.h"
#include "shop/TableEventMission.h"

void EventMissionScene::onEnter() {
    EventSceneBase::onEnter();
    if (layer_) return;
    layer_ = EventMissionSceneLayer::create();
    if (!layer_) return;
    addChild(layer_);
    layer_->setCommonButtonCallbackShort("return_button", [this](engine::Node*) { callbackReturnButton(); });
    table_ = TableEventMission::create();
    if (table_) addTable(layer_, "table_bg", table_, true);
    addHeader();
}

void EventMissionScene::callbackReturnButton() { replaceScene<EventQuestSelectScene>(kTransitionAnimationLoading); }
