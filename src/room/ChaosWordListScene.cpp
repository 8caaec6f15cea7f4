#include "room/ChaosWordListScene.h"

#include "room/ChaosWordList.h"
#include "room/ChaosWordListSceneLayer.h"
#include "room/EsotericScene.h"
#include "ui/ScrollBar.h"
#include "ui/frame/HeaderEx.h"

bool ChaosWordListScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&ChaosWordListScene::sceneLoadStateStart);
    _escapeKeyCallback = [this] { callbackReturnButton(); };
    return true;
}

bool ChaosWordListScene::sceneLoadStateStart() { return EsotericScene::updateCheckState(); }

void ChaosWordListScene::onEnter() {
    SceneBase::onEnter();
    if (layer_) return;
    layer_ = ChaosWordListSceneLayer::create();
    if (!layer_) return;
    addChild(layer_);
    layer_->setCommonButtonCallbackShort("return_button", [this](engine::Node*) { callbackReturnButton(); });
    list_ = ChaosWordList::create();
    engine::Node* holder = layer_->searchChild("table_bg");
    if (list_ && holder) {
        holder->addChild(list_);
        list_->reloadData();
        scrollBar_ = ScrollBar::create(list_, ScrollBar::kImagePathDefault, false, 0);
        if (scrollBar_) holder->addChild(scrollBar_);
    }
    if (HeaderEx* frame = HeaderEx::create(Header::kHeadingHouse, 0, true)) addChild(frame, 1);
}

void ChaosWordListScene::callbackReturnButton() { popScene(); }
