/*
 * Asks the server for the current action points as soon as the layer is created, stores the reply
 * in UserStatus and opens one of two popups by comparing the points with their maximum. The layer
 * shows nothing itself: it is the parent of that popup and goes when the popup closes, cannot be
 * built, or the request is given up.
 */
#include "popup/HealActPtPopup.h"

#include "core/HttpRequestCover.h"
#include "core/SceneFactory.h"
#include "data/user/ReplyCheck.h"
#include "data/user/UserStatus.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "ui/CSPopup.h"
#include "popup/NoticeScreens.h"

bool HealActPtPopup::init() {
    if (!engine::Layer::init()) return false;
    // Nothing to offer after a given-up refresh: the empty layer goes with the cover.
    HttpRequestCover::run(
        this,
        [this] {
            return HttpClientEx::getInstance()->sendPost(
                kUpdateActPtPath, [this](engine::ValueMap& reply) { onReceivedUpdateResponse(reply); });
        },
        [this](HttpRequestCover::Outcome outcome) {
            // Once a popup is open, its closed callback removes the layer instead.
            if (outcome == HttpRequestCover::Outcome::GivenUp && !popup_) removeSoon();
        });
    return true;
}


void HealActPtPopup::onReceivedUpdateResponse(engine::ValueMap& reply) {
    if (!ReplyCheck(kUpdateActPtPath).requireMap(reply, "user_status")) return;
    UserStatus* status = UserStatus::getOrCreate();
    status->setValue(reply, "user_status");
    const UserStatusValueEx* record = status->getValue();
    // With 30 of 50 points the recovery opens. With 50 of 50, more than the maximum, or no record,
    // the other popup does.
    if (record && record->getActpt() < record->getActptMax()) {
        openConfirmPopup();
    } else {
        openUselessPopup();
    }
}

void HealActPtPopup::openConfirmPopup() {
    // The cast gives null both for a missing popup and for one of another type, so one check
    // covers both.
    auto* popup = dynamic_cast<CSPopup*>(SceneFactory::createPopup(NoticeScreens::kStoryActpt));
    if (!popup) {
        engine::Log::warning("popup", "the action-point recovery popup is not a CSPopup or has no maker");
        removeSoon();
        return;
    }
    addChild(popup);
    // Set before open(), so that no close can go unheard.
    popup->_closedCallback = [this](CSPopup* closed) { onClosedPopup(closed); };
    popup_ = popup;
    popup->open();
}

void HealActPtPopup::openUselessPopup() {
    CSPopup* popup = CSPopup::create(kUselessFile, "Popup", {"CloseBtn"});
    if (!popup) {
        removeSoon();
        return;
    }
    addChild(popup);
    popup->setButtonAsRemoveAfterClose("CloseBtn");
    popup->_closedCallback = [this](CSPopup* closed) { onClosedPopup(closed); };
    popup_ = popup;
    popup->open();
}

void HealActPtPopup::onClosedPopup(CSPopup*) { removeSoon(); }

void HealActPtPopup::removeSoon() {
    if (removing_) return;
    removing_ = true;
    // Removal waits because this can run inside the closed callback of a child popup, which
    // removing the layer now could destroy. The handle keeps the layer alive until then.
    engine::Handle<HealActPtPopup> self(this);
    engine::postToMainThread([self] { self->removeFromParent(); });
}
