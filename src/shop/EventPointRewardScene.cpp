/*
 * Shows the reward list of the entered event and leads on to the exchange or back to the quest
 * list. onEnter loads the layout, then puts the table in its holder; the two buttons only replace
 * the scene by name.
 */
#include "shop/EventPointRewardScene.h"

#include "shop/EventPointRewardSceneLayer.h"
#include "shop/ShopScreenNames.h"
#include "shop/TableEventPointRewardSelect.h"

void EventPointRewardScene::onEnter() {
    EventSceneBase::onEnter();
    // A second onEnter keeps the layout and table already built.
    if (layer_) return;
    layer_ = loadLayout(EventPointRewardSceneLayer::create(), heading(),
                        {
                            {"point_change_button", [this](engine::Node*) { callbackPointChangeButton(); }},
                            {"return_button", [this](engine::Node*) { callbackReturnButton(); }},
                        },
                        nullptr);
    if (!layer_) return;
    table_ = TableEventPointRewardSelect::create();
    // The scroll bar is asked for whatever the number of rows, and its pointer is not kept.
    if (table_) addTable(layer_, "table_bg", table_, true);
}

void EventPointRewardScene::callbackPointChangeButton() {
    replaceScene(ShopScreenNames::kEventPointChange, {}, kTransitionAnimationLoading);
}

void EventPointRewardScene::callbackReturnButton() {
    replaceScene(ShopScreenNames::kEventQuestSelect, {}, kTransitionAnimationLoading);
}
