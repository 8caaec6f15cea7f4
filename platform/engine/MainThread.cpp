#include "engine/MainThread.h"

#include <cstdio>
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
    std::fflush(stderr);
    std::abort();
}
#endif

MainThreadQueue& MainThreadQueue::shared() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.push_back(std::move(work));
    }
    posted_.notify_all();
}

void MainThreadQueue::runPending() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        work.swap(pending_);
    }
    for (auto& w : work) {
        if (w) w();
    }
}

size_t MainThreadQueue::pendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.size();
}

void MainThreadQueue::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.clear();
}

bool MainThreadQueue::waitForPending(std::chrono::microseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return posted_.wait_for(lock, timeout, [this] { return !pending_.empty(); });
}

}  // namespace engine
