/*
 * Builds the plans screen once, on the first onEnter: the layout first, then the table in its
 * holder. The return button goes through callbackReturnButton, which swaps in the entrance scene.
 */
#include "shop/EventPlansScene.h"

#include "shop/EventEntranceScene.h"
#include "shop/EventPlansSceneLayer.h"
#include "shop/TableEventSelect.h"

void EventPlansScene::onEnter() {
    EventSceneBase::onEnter();
    if (layer_) return;
    layer_ = loadLayout(EventPlansSceneLayer::create(), heading(),
                        {
                            {"return_button", [this](engine::Node*) { callbackReturnButton(); }},
                        },
                        nullptr);
    if (!layer_) return;
    table_ = TableEventSelect::create(TableEventSelect::kCreateTypePlans);
    // With a single row or none the table gets no scroll bar and does not bounce, and scrollBar_
    // stays null.
    if (table_) scrollBar_ = addTable(layer_, "table_bg", table_, table_->getCellCnt() > 1);
}

void EventPlansScene::callbackReturnButton() {
    // Checked before the entrance is created, so no scene is built that could not be shown.
    if (!_sceneReplaceScene) return;
    if (engine::Scene* scene = EventEntranceScene::createScene(EventEntranceScene::kReturnKindStageSelect)) {
        replaceScene(scene, kTransitionAnimationLoading);
    }
}
