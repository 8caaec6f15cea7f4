/*
 * Carries the player's answer on a failed connection back to the API client: one button sends the
 * held request again, the other gives it up and leaves for the start. Both first move the request
 * out of the popup and have the client forget the popup.
 */
#include "core/HttpConnectErrorPopUp.h"

#include "core/ErrorPopupRoutes.h"
#include "core/HttpClientEx.h"

bool HttpConnectErrorPopUp::init(engine::net::HttpRequest* request) {
    if (!request || !CSPopup::init(kLayoutFile, "background", {"button_title", "button_retry"})) return false;
    setName("HttpConnectErrorPopUp");
    request_ = request;
    setCommonButtonCallbackShort("button_retry", [this](engine::Node*) { retry(); });
    setCommonButtonCallbackShort("button_title", [this](engine::Node*) { backToStart(); });
    return true;
}

void HttpConnectErrorPopUp::retry() {
    // The extra handle keeps this popup valid until close() returns, even if the calls before it
    // drop other references.
    engine::Handle<HttpConnectErrorPopUp> keep(this);
    engine::Handle<engine::net::HttpRequest> request = std::move(request_);
    // Reads the instance directly, because getInstance() would make a new client when none exists.
    HttpClientEx* client = HttpClientEx::_instance;
    if (client && request) {
        client->forgetConnectErrorPopup(this);
        client->send(request.get());
    }
    close();
}

void HttpConnectErrorPopUp::backToStart() {
    engine::Handle<engine::net::HttpRequest> request = std::move(request_);
    if (HttpClientEx* client = HttpClientEx::_instance) {
        client->forgetConnectErrorPopup(this);
        // Nobody will retry it: the failed request lets the queue go, as an answered server
        // error does.
        if (request) client->releaseFailedRequest(request.get());
    }
    ErrorPopupRoutes::backToStart(this);
}

void HttpConnectErrorPopUp::cleanup() {
    request_.reset();
    CSPopup::cleanup();
}
