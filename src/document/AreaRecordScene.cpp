/*
 * Loads the layout in a single load state, places the table of first clears in it and returns to
 * the document hub.
 */
#include "document/AreaRecordScene.h"

#include "document/AreaRecordTable.h"
#include "document/RecordLayout.h"
#include "ui/CSLoaderEx.h"

bool AreaRecordScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&AreaRecordScene::sceneLoadStateLayout);
    return true;
}

bool AreaRecordScene::sceneLoadStateLayout() {
    // Cleared first, so that this state runs once. Returning true even without a layout ends the
    // loading instead of waiting for it.
    setSceneLoadState(nullptr);
    layout_ = RecordLayout::load(this, kFile, [this] { callbackReturn(nullptr); });
    if (!layout_) return true;
    table_ = AreaRecordTable::create();
    if (table_) {
        table_->reloadData();
        if (RecordLayout::addList(layout_, "frame.node", table_)) RecordLayout::addScrollBar(table_, true, 0);
    }
    return true;
}

void AreaRecordScene::callbackReturn(engine::Node*) {
    // No scrolling under the screen switch.
    if (table_) table_->setTouchEnabled(false);
    replaceScene(kDocumentScreen, {}, kTransitionAnimationLoading);
}
