/*
 * On the first entry builds the layout and puts the mission table into it, with layer_ as the mark
 * that this is done, so later entries keep both and a failed load is tried again.
 */
#include "shop/EventMissionScene.h"

#include "shop/EventMissionSceneLayer.h"
#include "shop/ShopScreenNames.h"
#include "shop/TableEventMission.h"

void EventMissionScene::onEnter() {
    EventSceneBase::onEnter();
    if (layer_) return;
    layer_ = loadLayout(EventMissionSceneLayer::create(), heading(),
                        {
                            {"return_button", [this](engine::Node*) { callbackReturnButton(); }},
                        },
                        nullptr);
    if (!layer_) return;
    table_ = TableEventMission::create();
    if (table_) addTable(layer_, "table_bg", table_, true);
}

void EventMissionScene::callbackReturnButton() {
    replaceScene(ShopScreenNames::kEventQuestSelect, {}, kTransitionAnimationLoading);
}
