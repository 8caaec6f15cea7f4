/*
 * Shows one esoteric skill and lets the user set it. init() keeps the id, the first onEnter()
 * builds the layout from it, and the set button sends the same id as a request. Both buttons and
 * the back key end in popScene(), which brings back the screen that pushed this one.
 */
#include "room/EsotericDetailScene.h"

#include "data/user/UserEsoteric.h"
#include "data/user/UserTutorial.h"
#include "room/EsotericDetailSceneLayer.h"
#include "room/RoomRequests.h"
#include "tutorial/TutorialService.h"

bool EsotericDetailScene::init(int esotericId) {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&EsotericDetailScene::sceneLoadStateStart);
    esotericId_ = esotericId;
    _escapeKeyCallback = [this] { callbackReturnButton(); };
    return true;
}

bool EsotericDetailScene::sceneLoadStateStart() { return RoomRequests::updateCheckWhenNothingOut(); }

void EsotericDetailScene::onEnter() {
    SceneBase::onEnter();
    // The layout is built on the first entry only; the id does not change afterwards.
    if (layer_) return;
    layer_ = EsotericDetailSceneLayer::create(esotericId_);
    if (!layer_) return;
    addChild(layer_);
    layer_->setCommonButtonCallbackShortFromNameList({
        {"set_button", [this](engine::Node*) { callbackSetButton(); }},
        {"return_button", [this](engine::Node*) { callbackReturnButton(); }},
    });
    const UserTutorialValue* tutorial = UserTutorial::getOrCreate()->getValue();
    // The flags are a bit set, so only the esoteric bit is tested. A user without a tutorial
    // record counts as not having done it.
    if (!tutorial || (tutorial->sub1_flags & PHPDefine::kSub1TutorialEsoteric) == 0) {
        TutorialService::getInstance()->updateTutorialLayer();
    }
}

void EsotericDetailScene::callbackSetButton() {
    // The request goes out before the pop, while this scene still holds its id.
    UserEsoteric::getOrCreate()->setConfRequest(esotericId_);
    popScene();
}

void EsotericDetailScene::callbackReturnButton() { popScene(); }
