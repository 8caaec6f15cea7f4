/*
 * Confirms and sends the redraw of a retry draw: the play button posts the request, and its
 * outcome either closes the popup or replaces the scene with the ten-draw animation.
 */
#include "shop/GachaRetryPopup.h"

#include "core/SceneBase.h"
#include "data/user/UserGacha.h"
#include "shop/ShopScreenNames.h"

bool GachaRetryPopup::init(const GachaMasterValueEx& entry) {
    if (!CSPopup::init(kFile, "PopupFrame", {"PlayButton", "CloseButton"})) return false;
    entry_ = entry;
    setCommonButtonCallbackShort("PlayButton", [this](engine::Node* sender) { callbackPlayButton(sender); });
    setCloseButtonCallback("CloseButton");
    return true;
}

void GachaRetryPopup::callbackPlayButton(engine::Node*) {
    // A summon without retry sends no request, and the popup stays open.
    if (!entry_.retryEnable()) return;
    HttpRequestCover::run(
        this, [this] { return UserGacha::getOrCreate()->retryConfRequest(entry_.gacha_id(), kRetryCount); },
        [this](HttpRequestCover::Outcome outcome) { callbackWaitEnd(outcome); });
}


void GachaRetryPopup::callbackCloseButton(engine::Node*) { close(); }

void GachaRetryPopup::callbackWaitEnd(HttpRequestCover::Outcome outcome) {
    if (outcome != HttpRequestCover::Outcome::Success) {
        close();
        return;
    }
    // Just the gacha id is handed over; the animation looks the row up again by it.
    SceneBase::replaceScene(ShopScreenNames::kGachaTenRenFlash, {{"id", engine::Value(entry_.gacha_id())}},
                            kTransitionAnimationLoading);
}
