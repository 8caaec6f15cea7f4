/*
 * Sends the cancel request once the player confirms, and closes after the reply whatever the
 * outcome. The callback handed to open runs only when the request succeeded, and before the popup
 * closes.
 */
#include "equipment/MakeStopPopup.h"

#include "core/HttpRequestCover.h"
#include "data/user/UserEquipment.h"

bool MakeStopPopup::init() {
    if (!CSPopup::init(kFile, "PopupFrame", {"StopButton", "CloseButton"})) return false;
    setCommonButtonCallbackShortFromNameList({
        {"StopButton", [this](engine::Node*) { callbackButtonStop(); }},
        {"CloseButton", [this](engine::Node*) { callbackButtonClose(); }},
    });
    _escapeKeyCallback = [this] { callbackButtonClose(); };
    return true;
}

void MakeStopPopup::open(std::function<void()> stopped) {
    // Replaced at each opening, so a callback from an earlier one cannot run. It may be empty:
    // callbackWait tests it first.
    stopped_ = std::move(stopped);
    CSPopup::open();
}

void MakeStopPopup::callbackButtonStop() {
    HttpRequestCover::run(
        this, [] { return UserEquipment::getOrCreate()->createCancelRequest(); },
        [this](HttpRequestCover::Outcome outcome) { callbackWait(outcome == HttpRequestCover::Outcome::Success); });
}


void MakeStopPopup::callbackWait(bool stopped) {
    // A stop given up leaves the craft running and the screen as it was.
    if (stopped && stopped_) stopped_();
    close();
}

void MakeStopPopup::callbackButtonClose() { close(); }
