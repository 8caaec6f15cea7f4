/*
 * Shows the set skill and leads on to the list where it is changed. The layout is loaded and the
 * tutorial attached on the first onEnter() only, but the content is refreshed on every entry,
 * which is how a choice made in the list appears here. The list is pushed, so this screen stays
 * below it, while going home replaces this screen.
 */
#include "room/EsotericScene.h"

#include "home/HomeScene.h"
#include "room/EsotericListScene.h"
#include "room/EsotericSceneLayer.h"
#include "tutorial/TutorialService.h"
#include "frame/HeaderEx.h"

bool EsotericScene::init() {
    if (!SceneBase::init()) return false;
    setSceneLoadState(&EsotericScene::sceneLoadStateStart);
    _escapeKeyCallback = [this] { callbackHomeButton(); };
    return true;
}

void EsotericScene::onEnter() {
    SceneBase::onEnter();
    if (!layer_) {
        layer_ = loadLayout(
            EsotericSceneLayer::create(), {HeaderEx::create(Header::kHeadingHouse), 1},
            {
                {"change_button", [this](engine::Node*) { callbackEsotericChangeButton(); }},
                {"home_button", [this](engine::Node*) { callbackHomeButton(); }},
            },
            nullptr);
        // Without a layout there is nothing to refresh, so the calls below must not be reached.
        if (!layer_) return;
        TutorialService::getInstance()->attachTutorialLayer(this, TutorialService::kNameRoom,
                                                            PHPDefine::kSub1TutorialEsoteric);
    }
    // Also when the list pops back: it has written the chosen id into the status record.
    layer_->setLayout();
    // Draws once more after the requests, so that what they changed shows as well.
    RoomRequests::redrawAfterRequests(this, [this] { layer_->setLayout(); });
}

void EsotericScene::callbackEsotericChangeButton() {
    if (engine::Scene* list = SceneBase::makeScene<EsotericListScene>()) pushScene(list);
}

void EsotericScene::callbackHomeButton() {
    // The view argument makes the home screen open on its room view.
    replaceScene(kHomeScreen, {{"view", engine::Value(static_cast<int>(HomeScene::kViewRoom))}}, kTransitionAnimationCurtain);
}
