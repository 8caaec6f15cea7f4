/*
 * Asks for the player's name and sends it to the server. The scene waits for earlier requests,
 * then shows the popup over the title movie; the accept button posts the text, and the reply
 * handler either shows the error or stores the name, reports the step and goes home.
 */
#include "road/TutorialInputNameScene.h"

#include "core/AppsFlyerAPI.h"
#include "core/ErrorMessagePopup.h"
#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "core/PartytrackAPI.h"
#include "core/TapJoyAPI.h"
#include "data/user/UserData.h"
#include "data/user/UserTutorial.h"
#include "engine/ui/EditBox.h"
#include "home/HomeScene.h"
#include "lwf/Player.h"
#include "road/FlashTitle.h"
#include "ui/CSPopup.h"

TutorialInputNameScene* TutorialInputNameScene::create() { return engine::createObject<TutorialInputNameScene>(); }

bool TutorialInputNameScene::init() {
    if (!SceneBase::init()) return false;
    // Shown once the previous screen's requests (the prologue's report) are answered.
    setSceneLoadState(&TutorialInputNameScene::onLoadWait);
    return true;
}

bool TutorialInputNameScene::onLoadWait() {
    return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle;
}

void TutorialInputNameScene::onEnter() {
    SceneBase::onEnter();
    // A second entry keeps the existing popup, and with it the text already typed.
    if (popup_) return;
    if (FlashTitle* title = FlashTitle::create()) {
        addChild(title);
        // The movie jumps past its intro and is stopped there, serving as a still background.
        if (title->player()) title->player()->gotoAndStopMovie(FlashTitle::kRoot, FlashTitle::kLoopLabel);
    }
    popup_ = CSPopup::create(kLayoutFile, "Popup", {"AcceptBtn"});
    if (!popup_) return;
    popup_->setName("InputNamePopup");
    addChild(popup_);
    nameField_ = popup_->replaceNodeToEditBox("Popup.Input", kEditBoxImage);
    popup_->setCommonButtonCallbackShort("AcceptBtn", [this](engine::Node* sender) { onPushedAcceptButton(sender); });
    popup_->open();
}

void TutorialInputNameScene::onPushedAcceptButton(engine::Node*) {
    engine::ValueMap params;
    params["name"] = engine::Value(nameField_ ? nameField_->text() : std::string());
    // params is captured by value because the sending function can run after this method has
    // returned.
    HttpRequestCover::run(this, [this, params] {
        return HttpClientEx::getInstance()->sendPost(
            kSetNamePath, params, [this](engine::ValueMap& reply) { onReceivedSetNameResponse(reply); });
    });
}


void TutorialInputNameScene::onReceivedSetNameResponse(engine::ValueMap& reply) {
    auto error = reply.find("error");
    // An error leaves the name and the tutorial step untouched and the input popup in place, so
    // the player can send another name.
    if (error != reply.end()) {
        if (ErrorMessagePopup* popup = ErrorMessagePopup::create()) {
            addChild(popup);
            popup->setMessage(error->second.asValueMap());
            popup->open();
        }
        return;
    }
    PartytrackAPI::sendEventWithId(PartytrackAPI::kEventIdTutorial1);
    AppsFlyerAPI::trackEvent("Tutorial1");
    TapJoyAPI::trackEvent("Tutorial1");
    auto name = reply.find("name");
    if (UserDataValueEx* user = UserData::getInstance()->getValue()) {
        // The stored name is the one in the reply, not the typed text; a reply without a name
        // stores an empty one.
        user->setName(name == reply.end() ? std::string() : name->second.asString());
    }
    UserTutorial::getOrCreate()->sendClearInputNameRequest();
    // The step has been reported by now, whether or not the scene can change.
    if (!_sceneReplaceScene) return;
    if (engine::Scene* home = HomeScene::createScene(HomeScene::kViewMain)) replaceScene(home, kTransitionAnimationCurtain);
}
