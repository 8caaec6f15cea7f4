#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main thread from any thread. The scheduler runs what was posted at its next
// pass, after the current touch dispatch; the main thread may post too, to defer work a frame.
class MainThreadQueue {
public:
    static MainThreadQueue& shared();

    void post(std::function<void()> work);
    // Runs everything posted before this call; work posted while running waits for the next call.
    void runPending();
    size_t pendingCount() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

inline void postToMainThread(std::function<void()> work) {
    MainThreadQueue::shared().post(std::move(work));
}

}  // namespace engine
