/*
 * Asks whether to settle an undecided retry draw: the decision button sends the request for
 * gachaId_, and its outcome either changes the scene or just closes the popup.
 */
#include "shop/GachaNotRetryPopup.h"

#include "core/SceneBase.h"
#include "data/user/UserGacha.h"
#include "shop/GachaMainScene.h"

bool GachaNotRetryPopup::init(int gachaId) {
    if (!CSPopup::init(kFile, "PopupFrame", {"DecisionButton", "CloseButton"})) return false;
    gachaId_ = gachaId;
    setCommonButtonCallbackShort("DecisionButton", [this](engine::Node* sender) { callbackDecisionButton(sender); });
    setCloseButtonCallback("CloseButton");
    return true;
}

void GachaNotRetryPopup::callbackDecisionButton(engine::Node*) {
    HttpRequestCover::run(
        this, [this] { return UserGacha::getOrCreate()->retryDecisionRequest(gachaId_); },
        [this](HttpRequestCover::Outcome outcome) { callbackWaitEnd(outcome); });
}


void GachaNotRetryPopup::callbackCloseButton(engine::Node*) { close(); }

void GachaNotRetryPopup::callbackWaitEnd(HttpRequestCover::Outcome outcome) {
    if (outcome != HttpRequestCover::Outcome::Success) {
        close();
        return;
    }
    // Passing false skips the look for a pending draw, so the carousel opens and not the result
    // screen again.
    SceneBase::replaceScene(GachaMainScene::createScene(false), kTransitionAnimationLoading);
}
