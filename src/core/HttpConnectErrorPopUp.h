#pragma once

#include "engine/RefCounted.h"
#include "engine/network/HttpRequest.h"
#include "ui/CSPopup.h"

// A transport failure: the retry button sends the same request again, the title button goes back
// to the start. It holds its own reference to the request, and the client that made it takes it
// off the screen when the client goes away, so that a retry never reaches a client that has gone.
class HttpConnectErrorPopUp : public CSPopup {
public:
    static constexpr const char* kLayoutFile = "csb/basic/HttpRequestRetryPopup.csb";

    static HttpConnectErrorPopUp* create(engine::net::HttpRequest* request) {
        return engine::createObject<HttpConnectErrorPopUp>(request);
    }
    bool init(engine::net::HttpRequest* request);

    engine::net::HttpRequest* request() const { return request_.get(); }
    // Off the screen for good (closed, gone with its screen, or taken off by its client as the
    // client goes): nothing can retry the request any more, so the popup lets it go.
    void cleanup() override;

private:
    void retry();
    void backToStart();

    engine::Handle<engine::net::HttpRequest> request_;
};
