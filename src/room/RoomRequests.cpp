/*
 * Reads the shared HttpClientEx's state to decide whether DataManager's update check may go out,
 * or whether a screen needs a cover until its requests end. Nothing is stored here, so a load
 * state that got false can ask again.
 */
#include "room/RoomRequests.h"

#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "core/SceneBase.h"
#include "startup/DataManager.h"

bool RoomRequests::updateCheckWhenNothingOut() {
    HttpClientEx* client = HttpClientEx::getInstance();
    // Only a busy client or a queued request holds this back. A state that is neither busy nor
    // idle passes here, while updateCheckWhenIdle refuses it.
    if (client->getRequestState() == HttpClientEx::kStateBusy || client->queuedCount() != 0) return false;
    DataManager::getOrCreate()->updateCheckRequest();
    return true;
}

bool RoomRequests::updateCheckWhenIdle() {
    if (HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateIdle) return false;
    DataManager::getOrCreate()->updateCheckRequest();
    return true;
}

void RoomRequests::redrawAfterRequests(SceneBase* screen, std::function<void()> redraw) {
    HttpClientEx* client = HttpClientEx::getInstance();
    if (!screen || (client->getRequestState() != HttpClientEx::kStateBusy && client->queuedCount() == 0)) return;
    // The requests are out already: the cover only waits for them.
    HttpRequestCover::run(screen, [] { return true; },
                          [redraw = std::move(redraw)](HttpRequestCover::Outcome) { redraw(); });
}
