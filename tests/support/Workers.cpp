#include "support/Workers.h"

#include "engine/Director.h"
#include "engine/MainThread.h"
#include "engine/TextureCache.h"
#include "engine/network/HttpClient.h"
#include "java/QfnDownloader.h"
#include "support/LocalServer.h"

namespace support {

namespace {

using Clock = std::chrono::steady_clock;

// A worker that has nothing to post yet is looked at again this often.
constexpr std::chrono::milliseconds kLookAgain{2};

// One frame of no time; with the frame loop stopped (the app in the background) only the queue.
void runZeroTimeFrame() {
    engine::Director& director = engine::Director::shared();
    if (director.isAnimating()) {
        director.step(0.0f);
    } else {
        engine::MainThreadQueue::shared().runPending();
    }
}

}  // namespace

bool waitForWorkers(const std::function<bool()>& done, std::chrono::milliseconds deadline) {
    const auto end = Clock::now() + deadline;
    while (!done()) {
        if (Clock::now() >= end) return done();
        engine::MainThreadQueue::shared().waitForPending(kLookAgain);
        runZeroTimeFrame();
    }
    return true;
}

bool waitUntilPosted(std::chrono::milliseconds deadline) {
    const auto end = Clock::now() + deadline;
    engine::MainThreadQueue& queue = engine::MainThreadQueue::shared();
    while (queue.pendingCount() == 0) {
        if (Clock::now() >= end) return false;
        queue.waitForPending(kLookAgain);
    }
    return true;
}

bool nextReply(std::chrono::milliseconds deadline) {
    if (!waitUntilPosted(deadline)) return false;
    runZeroTimeFrame();
    return true;
}

int outsideWorkInFlight() {
    int inFlight = static_cast<int>(engine::MainThreadQueue::shared().pendingCount()) +
                   java::QfnDownloader::transfersOutstanding() +
                   static_cast<int>(engine::TextureCache::shared().pendingBackgroundLoads());
    if (engine::net::HttpClient::hasShared()) {
        inFlight += static_cast<int>(engine::net::HttpClient::shared().pendingCount());
    }
    return inFlight;
}

bool waitForOutsideWork(std::chrono::milliseconds deadline) {
    return waitForWorkers(
        [] {
            const int inFlight = outsideWorkInFlight();
            if (inFlight == 0) return true;
            // Held replies keep their requests in flight for as long as the test wants.
            LocalServer* server = LocalServer::serving();
            return server && inFlight <= server->held();
        },
        deadline);
}

}  // namespace support
