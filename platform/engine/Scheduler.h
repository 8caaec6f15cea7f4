#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Per-frame updates by priority (lower first), keyed interval and once callbacks, all grouped by
// target so that a target can be paused, resumed or unscheduled as a whole. Targets are opaque:
// nodes, listeners and managers alike. Callbacks may schedule and unschedule freely, themselves
// included.
class Scheduler {
public:
    static constexpr int kSystemPriority = INT32_MIN;
    static constexpr int kForever = -1;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // updates
    void scheduleUpdate(const void* target, int priority, bool paused, std::function<void(float)> update);
    void unscheduleUpdate(const void* target);
    bool hasUpdate(const void* target) const;

    // keyed callbacks: every `interval` seconds (0: every frame), `repeat` more times after the first
    // (kForever: no end), the first call after `delay`. Scheduling a key that exists replaces it.
    void schedule(std::function<void(float)> callback, const void* target, float interval, int repeat,
                  float delay, bool paused, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, const void* target, float delay, bool paused,
                      const std::string& key);
    void unschedule(const std::string& key, const void* target);
    // Everything of the target: its update and its keyed callbacks.
    void unscheduleAllForTarget(const void* target);
    void unscheduleTimersForTarget(const void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;

    // pausing
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Multiplies dt for everything it runs (the main-thread queue excepted). 1 by default.
    void setTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }

    // One pass: updates in priority order, then keyed callbacks in the order they were scheduled,
    // then the work posted to the main thread: other threads' work posted before the pass began,
    // and what the main thread posted before or during it.
    void update(float dt);

private:
    struct UpdateEntry {
        const void* target;
        int priority;
        bool paused;
        bool removed;
        uint64_t order;
        std::function<void(float)> fn;
    };
    struct Timer {
        const void* target;
        std::string key;
        std::function<void(float)> fn;
        float interval;
        int repeat;  // remaining after the next call; kForever
        float delay;
        float elapsed;
        bool delayDone;
        bool paused;
        bool removed;
        uint64_t order;
    };

    std::vector<UpdateEntry> updates_;
    std::vector<Timer> timers_;
    std::map<const void*, bool> pausedTargets_;
    uint64_t nextOrder_ = 0;
    float timeScale_ = 1.0f;
    bool inUpdate_ = false;
};

}  // namespace engine
