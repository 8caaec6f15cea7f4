/*
 * Identifies the main thread and queues work for it. Posting numbers each piece under the mutex,
 * so the queue stays in sequence order; a mark is simply the next number, and a pass takes out
 * what is due before running it.
 */
#include "engine/MainThread.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstdlib>
#include <thread>

namespace engine {

namespace {
// Set while the process starts, before main() and before any thread of ours exists.
const std::thread::id gMainThread = std::this_thread::get_id();
}  // namespace

bool isMainThread() { return std::this_thread::get_id() == gMainThread; }

#ifndef NDEBUG
void failOffMainThread(const char* what) {
    std::fprintf(stderr, "fatal: %s called off the main thread; the node tree belongs to the main thread\n", what);
    // abort() need not flush streams.
    std::fflush(stderr);
    std::abort();
}
#endif

MainThreadQueue& MainThreadQueue::shared() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> work) {
    const bool fromMainThread = isMainThread();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.push_back(Posted{nextSequence_++, fromMainThread, std::move(work)});
    }
    posted_.notify_all();
}

MainThreadQueue::Mark MainThreadQueue::mark() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return nextSequence_;
}

// With mark 5 and pending 3 (worker), 5 (worker) and 6 (main thread), 3 and 6 run while 5 waits,
// so main-thread work can overtake a worker's.
void MainThreadQueue::runPostedBefore(Mark mark) {
    std::vector<Posted> due;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Kept in posting order, both the work that runs and the work that waits.
        auto waits = std::stable_partition(pending_.begin(), pending_.end(), [mark](const Posted& p) {
            return p.sequence < mark || p.fromMainThread;
        });
        due.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(waits));
        pending_.erase(pending_.begin(), waits);
    }
    // Runs without the lock, since the work may post again; such posts land in the queue, not in
    // this batch.
    for (auto& p : due) {
        if (p.work) p.work();
    }
}

void MainThreadQueue::runPending() { runPostedBefore(mark()); }

size_t MainThreadQueue::pendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.size();
}

// Does not reach work a running pass has already taken out. Numbering continues, so earlier marks
// stay valid.
void MainThreadQueue::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.clear();
}

bool MainThreadQueue::waitForPending(std::chrono::microseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate returns at once when work is already pending and ignores spurious wake-ups.
    return posted_.wait_for(lock, timeout, [this] { return !pending_.empty(); });
}

}  // namespace engine
