#include "CoreTestSupport.h"

#include <chrono>
#include <thread>

#include "engine/Director.h"
#include "engine/MainThread.h"

namespace coretest {

namespace {
constexpr int kRounds = 10000;
// The network threads do not signal the test, so each round waits a moment and looks again.
void waitBriefly() { std::this_thread::sleep_for(std::chrono::microseconds(500)); }
}  // namespace

bool waitUntilPosted() {
    for (int round = 0; round < kRounds; ++round) {
        if (engine::MainThreadQueue::shared().pendingCount() > 0) return true;
        waitBriefly();
    }
    return false;
}

bool nextReply() {
    if (!waitUntilPosted()) return false;
    engine::Director::shared().step(1.0f / 30.0f);
    return true;
}

bool stepUntil(const std::function<bool()>& done) {
    for (int round = 0; round < kRounds; ++round) {
        if (done()) return true;
        if (engine::MainThreadQueue::shared().pendingCount() == 0) waitBriefly();
        engine::Director::shared().step(1.0f / 30.0f);
    }
    return done();
}

}  // namespace coretest
