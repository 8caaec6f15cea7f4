#pragma once

#include "core/HttpClientEx.h"

// The land's screens that ask the server before they are built wait for the client to be idle.
struct LandRequestWait {
    // Nothing in flight and nothing queued.
    static bool clientIdle() {
        const HttpClientEx* client = HttpClientEx::getInstance();
        return client->getRequestState() == HttpClientEx::kStateIdle && client->queuedCount() == 0;
    }
};
