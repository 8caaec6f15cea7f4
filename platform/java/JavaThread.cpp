#include "java/JavaThread.h"

#include "java/Registry.h"

namespace java {

JavaThread& JavaThread::shared() {
    // Built after the registry, so it is torn down (and joined) before the registry goes.
    Registry::shared();
    static JavaThread thread;
    return thread;
}

JavaThread::JavaThread() : thread_([this] { run(); }) {}

JavaThread::~JavaThread() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void JavaThread::post(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        work_.push_back(std::move(work));
        ++busy_;
    }
    wake_.notify_one();
}

bool JavaThread::isCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }

void JavaThread::run() {
    for (;;) {
        std::function<void()> next;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !work_.empty(); });
            if (work_.empty()) return;  // stopping, and nothing left
            next = std::move(work_.front());
            work_.pop_front();
        }
        if (next) next();
        --busy_;
    }
}

}  // namespace java
