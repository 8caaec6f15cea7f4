#pragma once

#include <chrono>
#include <condition_variable>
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
    // Blocks until something is pending or `timeout` has passed; whether something is pending.
    // For a loop that has nothing to do until a worker answers (the test harness waiting for
    // replies), so that it neither spins nor oversleeps.
    bool waitForPending(std::chrono::microseconds timeout) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable posted_;
    std::vector<std::function<void()>> pending_;
};

inline void postToMainThread(std::function<void()> work) {
    MainThreadQueue::shared().post(std::move(work));
}

// The main thread is the one that started the process: the node tree, the director and every
// service hung off it are its alone.
bool isMainThread();

// Debug builds stop the process with a message naming `what` when it is called from any other
// thread, so that a worker reaching into the tree fails where it happens rather than as a
// corrupted frame later. Release builds check nothing.
#ifdef NDEBUG
inline void requireMainThread(const char*) {}
#else
void failOffMainThread(const char* what);
inline void requireMainThread(const char* what) {
    if (!isMainThread()) failOffMainThread(what);
}
#endif

}  // namespace engine
