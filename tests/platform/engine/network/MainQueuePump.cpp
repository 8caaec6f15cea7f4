#include "MainQueuePump.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/Director.h"
#include "engine/MainThread.h"

namespace nettest {

namespace {

// The network threads do not signal the test, so each round waits a moment and looks again.
void waitBriefly() {
    static std::mutex mutex;
    static std::condition_variable idle;
    std::unique_lock<std::mutex> lock(mutex);
    idle.wait_for(lock, std::chrono::microseconds(500),
                  [] { return engine::MainThreadQueue::shared().pendingCount() > 0; });
}

}  // namespace

bool pumpUntil(const std::function<bool()>& done, int maxRounds) {
    for (int round = 0; round < maxRounds; ++round) {
        engine::MainThreadQueue::shared().runPending();
        if (done()) return true;
        waitBriefly();
    }
    return done();
}

bool stepFramesUntil(const std::function<bool()>& done, int maxRounds) {
    for (int round = 0; round < maxRounds; ++round) {
        engine::Director::shared().step(1.0f / 30.0f);
        if (done()) return true;
        waitBriefly();
    }
    return done();
}

bool waitUntilPosted(int maxRounds) {
    for (int round = 0; round < maxRounds; ++round) {
        if (engine::MainThreadQueue::shared().pendingCount() > 0) return true;
        waitBriefly();
    }
    return engine::MainThreadQueue::shared().pendingCount() > 0;
}

}  // namespace nettest
