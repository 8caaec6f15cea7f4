#pragma once

#include <atomic>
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
    // Work posted and not yet finished, on any thread; without the thread made, 0. A headless
    // host waits for it as it waits for replies on the wire, since the Java side answers on its
    // own clock (a purchase flow's verification, say).
    static int busyCount() { return busy_.load(); }

    ~JavaThread();

private:
    JavaThread();
    void run();

    static inline std::atomic<int> busy_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> work_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace java
