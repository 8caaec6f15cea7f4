/*
 * Loads the summon and the player's row for both ten-draw screens and steers their end buttons by
 * the row's retry flag. A derived scene sets gachaId_ first, then calls loadDraw(), then
 * bindEndButtons().
 */
#include "shop/GachaTenRenSceneBase.h"

#include "data/master/GachaMaster.h"
#include "data/user/UserGacha.h"
#include "shop/GachaMainScene.h"
#include "shop/GachaNotRetryPopup.h"
#include "shop/GachaRetryPopup.h"
#include "ui/CSLoaderEx.h"

void GachaTenRenSceneBase::loadDraw() {
    entry_ = GachaMaster::getOrCreate()->getValueFromPrimaryKey(gachaId_)->setCampaignValue();
    // A copy, so isRetryPending() keeps answering as of this load.
    row_ = *UserGacha::getOrCreate()->getValueFromPrimaryKey(gachaId_);
    retryPopup_ = GachaRetryPopup::create(entry_);
    if (retryPopup_) addChild(retryPopup_, kPopupZ);
    notRetryPopup_ = GachaNotRetryPopup::create(gachaId_);
    if (notRetryPopup_) addChild(notRetryPopup_, kPopupZ);
}

void GachaTenRenSceneBase::bindEndButtons(CSLoaderEx* layout) {
    if (!layout) return;
    layout->setCommonButtonCallbackShortFromNameList({
        {"PlayButton", [this](engine::Node* sender) { callbackPlay(sender); }},
        {"ConfirmButton", [this](engine::Node* sender) { callbackBack(sender); }},
        {"BackButton", [this](engine::Node* sender) { callbackBack(sender); }},
    });
    // The back key takes the same path as the Back button; the null sender is fine because
    // callbackBack() ignores it.
    _escapeKeyCallback = [this] { callbackBack(nullptr); };
}

void GachaTenRenSceneBase::callbackPlay(engine::Node*) {
    if (isRetryPending()) {
        if (retryPopup_) retryPopup_->open();
        return;
    }
    playGachaAgain(entry_, true);
}

void GachaTenRenSceneBase::callbackBack(engine::Node*) {
    // An undecided retry can't be left this way: the decision popup opens instead of the summoning
    // screen.
    if (isRetryPending()) {
        if (notRetryPopup_) notRetryPopup_->open();
        return;
    }
    replaceScene(GachaMainScene::createScene(false), kTransitionAnimationLoading);
}
