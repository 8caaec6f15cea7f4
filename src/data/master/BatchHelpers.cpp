/*
 * Lends a small set of long-lived threads to one batch at a time. The caller takes them with
 * begin(), hands them a job through share() and closes with end(), while each thread loops in
 * serve() between waiting and working. The counts and the job pointer are shared under mutex_, and
 * the job itself runs outside it.
 */
#include "data/master/BatchHelpers.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <unistd.h>

BatchHelpers* BatchHelpers::begin() {
    // Never destroyed: its threads wait on it until the process ends. A child made by fork has
    // none of its parent's threads, and makes its own.
    static std::mutex made;
    static BatchHelpers* helpers = nullptr;
    BatchHelpers* mine = nullptr;
    {
        std::lock_guard<std::mutex> lock(made);
        // After a fork the pid differs, so the child gets a new object and leaves the inherited
        // one's mutex and counts alone.
        if (!helpers || helpers->owner_ != ::getpid()) {
            helpers = new BatchHelpers();
            helpers->owner_ = ::getpid();
        }
        mine = helpers;
    }
    std::lock_guard<std::mutex> lock(mine->mutex_);
    if (mine->busy_) return nullptr;
    mine->busy_ = true;
    return mine;
}

void BatchHelpers::share(size_t count, const std::function<void()>& job) {
    startUpTo(std::min(count, kMostHelpers));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = &job;
        // With count 8 and three threads running, three places open; with none running, end()
        // returns at once.
        open_ = std::min(count, started_);
    }
    wake_.notify_all();
}

void BatchHelpers::end() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Closing the places before the wait keeps a helper that wakes late from taking a job about to
    // go away.
    open_ = 0;
    idle_.wait(lock, [this] { return working_ == 0; });
    job_ = nullptr;
    busy_ = false;
}

void BatchHelpers::startUpTo(size_t count) {
    std::lock_guard<std::mutex> lock(mutex_);
    while (started_ < count) {
        try {
            std::thread([this] { serve(); }).detach();
        } catch (const std::system_error&) {
            return;
        }
        ++started_;
    }
}

void BatchHelpers::serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return open_ > 0; });
        --open_;
        ++working_;
        const std::function<void()>* job = job_;
        // Unlocked while the job runs, so other helpers can take theirs and end() can close the
        // places.
        lock.unlock();
        (*job)();
        lock.lock();
        if (--working_ == 0) idle_.notify_all();
    }
}
