#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace java {

// The Java side's own thread: push registration, purchase flows and battery reports call their
// native entry points from here, never from the engine's main thread, as they do on the phone.
class JavaThread {
public:
    static JavaThread& shared();

    void post(std::function<void()> work);
    // Whether the caller is this thread (for tests and assertions).
    bool isCurrent() const;

    ~JavaThread();

private:
    JavaThread();
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> work_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace java
