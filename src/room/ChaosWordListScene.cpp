/*
 * Shows the word list with a scroll bar inside a loaded layout. The first onEnter() builds
 * everything, and later ones leave it as it is because the view has nothing to refresh. The return
 * button and the back key share one callback, which pops the screen.
 */
#include "room/ChaosWordListScene.h"

#include "room/ChaosWordList.h"
#include "room/ChaosWordListSceneLayer.h"
#include "room/RoomRequests.h"
#include "ui/ScrollBar.h"
#include "frame/HeaderEx.h"

bool ChaosWordListScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&ChaosWordListScene::sceneLoadStateStart);
    _escapeKeyCallback = [this] { callbackReturnButton(); };
    return true;
}

bool ChaosWordListScene::sceneLoadStateStart() { return RoomRequests::updateCheckWhenNothingOut(); }

void ChaosWordListScene::onEnter() {
    SceneBase::onEnter();
    // Entering again must not build a second layout on top of the first.
    if (layer_) return;
    layer_ = loadLayout(ChaosWordListSceneLayer::create(), {HeaderEx::create(Header::kHeadingHouse), 1},
                        {{"return_button", [this](engine::Node*) { callbackReturnButton(); }}}, nullptr);
    if (!layer_) return;
    list_ = ChaosWordList::create();
    engine::Node* holder = layer_->searchChild("table_bg");
    if (list_ && holder) {
        holder->addChild(list_);
        // The rows are loaded before the scroll bar is made from the list, so the bar starts from
        // a filled list.
        list_->reloadData();
        scrollBar_ = ScrollBar::create(list_, ScrollBar::kImagePathDefault, false, 0);
        if (scrollBar_) holder->addChild(scrollBar_);
    }
}


void ChaosWordListScene::callbackReturnButton() { popScene(); }
