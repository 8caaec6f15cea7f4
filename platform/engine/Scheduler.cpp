/*
 * Keeps two lists, updates sorted by priority and timers in the order they were added, and runs
 * both once per call to update. While a pass runs, inUpdate_ is set and removal only marks
 * entries; the outermost pass sweeps them out at its end, so callbacks can unschedule without
 * erasing under the loop. Each entry carries its own paused flag, and pausedTargets_ remembers the
 * target's state for entries added later.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/MainThread.h"

namespace engine {

void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, std::function<void(float)> update) {
    for (auto& e : updates_) {
        // An entry marked removed during this pass is passed over, so a callback that unschedules
        // its target and schedules it again gets a new entry.
        if (e.target == target && !e.removed) {
            // Already scheduled: a new priority takes effect, the callback is replaced.
            e.priority = priority;
            e.fn = std::move(update);
            std::stable_sort(updates_.begin(), updates_.end(),
                             [](const UpdateEntry& a, const UpdateEntry& b) { return a.priority < b.priority; });
            return;
        }
    }
    // A target that is already paused keeps a new entry paused even when the caller passes false.
    auto paused_it = pausedTargets_.find(target);
    bool isPaused = paused_it != pausedTargets_.end() ? paused_it->second : paused;
    if (paused) pausedTargets_[target] = true;
    UpdateEntry entry{target, priority, isPaused, false, nextOrder_++, std::move(update)};
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), entry,
                                [](const UpdateEntry& a, const UpdateEntry& b) { return a.priority < b.priority; });
    updates_.insert(pos, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (auto& e : updates_) {
        if (e.target == target) e.removed = true;
    }
    if (!inUpdate_) {
        std::erase_if(updates_, [](const UpdateEntry& e) { return e.removed; });
    }
}

bool Scheduler::hasUpdate(const void* target) const {
    return std::any_of(updates_.begin(), updates_.end(),
                       [target](const UpdateEntry& e) { return e.target == target && !e.removed; });
}

void Scheduler::schedule(std::function<void(float)> callback, const void* target, float interval, int repeat,
                         float delay, bool paused, const std::string& key) {
    unschedule(key, target);
    if (paused) pausedTargets_[target] = true;
    bool isPaused = isTargetPaused(target);
    // Without a delay the delay counts as done, so an interval timer first fires after one full
    // interval; with a delay it first fires when the delay ends.
    timers_.push_back(Timer{target, key, std::move(callback), std::max(0.0f, interval), repeat, std::max(0.0f, delay),
                            0.0f, delay <= 0.0f, isPaused, false, nextOrder_++});
}

void Scheduler::scheduleOnce(std::function<void(float)> callback, const void* target, float delay, bool paused,
                             const std::string& key) {
    schedule(std::move(callback), target, 0.0f, 0, delay, paused, key);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    for (auto& t : timers_) {
        if (t.target == target && t.key == key) t.removed = true;
    }
    if (!inUpdate_) std::erase_if(timers_, [](const Timer& t) { return t.removed; });
}

void Scheduler::unscheduleTimersForTarget(const void* target) {
    for (auto& t : timers_) {
        if (t.target == target) t.removed = true;
    }
    if (!inUpdate_) std::erase_if(timers_, [](const Timer& t) { return t.removed; });
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    unscheduleUpdate(target);
    unscheduleTimersForTarget(target);
    pausedTargets_.erase(target);
}

void Scheduler::unscheduleAll() {
    for (auto& e : updates_) e.removed = true;
    for (auto& t : timers_) t.removed = true;
    if (!inUpdate_) {
        updates_.clear();
        timers_.clear();
    }
    pausedTargets_.clear();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.target == target && t.key == key && !t.removed; });
}

void Scheduler::pauseTarget(const void* target) {
    pausedTargets_[target] = true;
    for (auto& e : updates_) {
        if (e.target == target) e.paused = true;
    }
    for (auto& t : timers_) {
        if (t.target == target) t.paused = true;
    }
}

void Scheduler::resumeTarget(const void* target) {
    pausedTargets_.erase(target);
    for (auto& e : updates_) {
        if (e.target == target) e.paused = false;
    }
    for (auto& t : timers_) {
        if (t.target == target) t.paused = false;
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    auto it = pausedTargets_.find(target);
    return it != pausedTargets_.end() && it->second;
}

void Scheduler::update(float rawDt) {
    const float dt = rawDt * timeScale_;
    // A callback may call update again. Only the outermost pass sweeps, since erasing in an inner
    // one would shift entries under the outer loop.
    bool outer = !inUpdate_;
    inUpdate_ = true;
    // Another thread's work that lands during the pass is the next frame's, however fast it came.
    const MainThreadQueue::Mark posted = outer ? MainThreadQueue::shared().mark() : 0;

    // Entries added during the pass wait for the next frame: walk what existed at its start.
    const uint64_t passStart = nextOrder_;
    for (size_t i = 0; i < updates_.size(); ++i) {
        if (updates_[i].removed || updates_[i].paused || updates_[i].order >= passStart) continue;
        auto fn = updates_[i].fn;  // the callback may unschedule (and so replace) itself
        fn(dt);
    }

    for (size_t i = 0; i < timers_.size(); ++i) {
        Timer& timer = timers_[i];
        if (timer.removed || timer.paused || timer.order >= passStart) continue;
        timer.elapsed += dt;
        if (!timer.delayDone) {
            // The small allowance keeps a sum of float steps that lands just short of the delay
            // from slipping a whole frame.
            if (timer.elapsed + 1e-6f < timer.delay) continue;
            timer.delayDone = true;
            timer.elapsed -= timer.delay;
        } else if (timer.interval > 0 && timer.elapsed + 1e-6f < timer.interval) {
            continue;
        }
        // Fire once, with the time since the last call.
        float since = timer.interval > 0 ? timer.interval : dt;
        if (timer.interval > 0) {
            // The surplus carries over so the rhythm does not drift: interval 0.5 with 0.6 elapsed
            // leaves 0.1. A pass fires a timer at most once, so after 2 seconds in one step 1.5
            // remain and the following passes catch up one call each.
            timer.elapsed = std::max(0.0f, timer.elapsed - timer.interval);
        } else {
            // For an every-frame timer whose delay has just ended, this is the part of the frame
            // left after the delay: a delay of 1 passed at 1.1 reports 0.1.
            since = timer.elapsed > 0 ? timer.elapsed : dt;
            timer.elapsed = 0;
        }
        // A repeat of 2 gives three calls: it falls to 1, then to 0, and the call that finds 0 is
        // the last. kForever is negative and matches neither test.
        bool last = timer.repeat == 0;
        if (timer.repeat > 0) --timer.repeat;
        auto fn = timer.fn;
        // Marked before the call, so inside it isScheduled already says no and the same key can be
        // scheduled anew.
        if (last) timer.removed = true;
        // `timer` may dangle after the call: the callback can schedule and grow the vector.
        fn(since);
    }

    if (outer) {
        inUpdate_ = false;
        std::erase_if(updates_, [](const UpdateEntry& e) { return e.removed; });
        std::erase_if(timers_, [](const Timer& t) { return t.removed; });
    }

    if (outer) MainThreadQueue::shared().runPostedBefore(posted);
}

}  // namespace engine
