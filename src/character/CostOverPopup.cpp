/*
 * Sets up the cost warning with its two buttons, either of which closes it; the flag given at
 * creation decides whether the party button changes the screen first.
 */
#include "character/CostOverPopup.h"

#include "core/SceneBase.h"

CostOverPopup* CostOverPopup::create(std::function<void()> closeFunc, bool goToParty) {
    return engine::createObject<CostOverPopup>(std::move(closeFunc), goToParty);
}

bool CostOverPopup::init(std::function<void()> closeFunc, bool goToParty) {
    if (!CSPopup::init(kFile, "popup_frame", {"party_button", "close_button"})) return false;
    closeFunc_ = std::move(closeFunc);
    goToParty_ = goToParty;
    setCommonButtonCallbackShortFromNameList({
        {"party_button", [this](engine::Node*) { callbackParty(); }},
        {"close_button", [this](engine::Node*) { callbackClose(); }},
    });
    // The escape key takes the close button's path, so it runs closeFunc_ too.
    _escapeKeyCallback = [this] { callbackClose(); };
    return true;
}

void CostOverPopup::callbackParty() {
    if (goToParty_) {
        SceneBase::replaceScene(kPartyScreen, {{"kind", engine::Value(0)}, {"return", engine::Value(0)}},
                                kTransitionAnimationLoading);
    }
    // Closes without closeFunc_, which belongs to the close button alone.
    close();
}

void CostOverPopup::callbackClose() { close(closeFunc_); }
