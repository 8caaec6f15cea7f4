#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main thread from any thread. The scheduler runs what was posted at its next
// pass, after the current touch dispatch; the main thread may post too, to defer work a frame.
//
// A frame runs only the other threads' work that was posted before its pass began: a reply or a
// decoded texture that lands while the frame's updates run waits for the next frame however fast
// it came, so that a run at a fixed dt replays the same way on a quiet machine and a loaded one.
// What the main thread posts during the pass (a deferred tap, a movie's end handed on) runs at the
// pass's end as before.
class MainThreadQueue {
public:
    // A point in the queue's history: what was posted before it.
    using Mark = uint64_t;

    static MainThreadQueue& shared();

    void post(std::function<void()> work);
    // Taken when a pass begins, to run by `runPostedBefore` at its end.
    Mark mark() const;
    // Runs the work posted before `mark` and what the main thread has posted since; other
    // threads' work posted since, and work posted while running, waits for the next call.
    void runPostedBefore(Mark mark);
    // Runs everything posted before this call; work posted while running waits for the next call.
    void runPending();
    size_t pendingCount() const;
    void clear();
    // Blocks until something is pending or `timeout` has passed; whether something is pending.
    // For a loop that has nothing to do until a worker answers (the test harness waiting for
    // replies), so that it neither spins nor oversleeps.
    bool waitForPending(std::chrono::microseconds timeout) const;

private:
    struct Posted {
        Mark sequence;
        bool fromMainThread;
        std::function<void()> work;
    };

    mutable std::mutex mutex_;
    mutable std::condition_variable posted_;
    std::vector<Posted> pending_;
    Mark nextSequence_ = 0;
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
