/*
 * Plays several actions side by side by turning its own progress into elapsed seconds and those
 * into each child's progress. running_ holds one flag per entry of actions_: startWithTarget sets
 * it, and update or stop clears it, so a child that ended early gets no more updates and no second
 * stop.
 */
#include "engine/Parallel.h"

#include <algorithm>

namespace engine {

Parallel* Parallel::create(const std::vector<TimedAction*>& actions) { return createObject<Parallel>(actions); }

bool Parallel::init(const std::vector<TimedAction*>& actions) {
    float longest = 0;
    for (TimedAction* action : actions) {
        if (!action) continue;
        actions_.emplace_back(action);
        longest = std::max(longest, action->duration());
    }
    running_.assign(actions_.size(), false);
    return initWithDuration(longest);
}

Parallel* Parallel::clone() const {
    std::vector<TimedAction*> copies;
    for (const auto& action : actions_) copies.push_back(action->clone());
    return create(copies);
}

Parallel* Parallel::reverse() const {
    std::vector<TimedAction*> reverses;
    for (const auto& action : actions_) {
        TimedAction* reversed = action->reverse();
        if (!reversed) return nullptr;
        reverses.push_back(reversed);
    }
    return create(reverses);
}

void Parallel::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    // A child's start may stop the whole group; target_ is then null and the remaining children
    // must not start.
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        running_[i] = true;
        actions_[i]->startWithTarget(target);
    }
}

void Parallel::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (running_[i]) {
            // Cleared before the call, so that a nested stop() skips this child.
            running_[i] = false;
            actions_[i]->stop();
        }
    }
    TimedAction::stop();
}

void Parallel::update(float t) {
    double now = t >= 1 ? duration_ : static_cast<double>(t) * duration_;
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        if (!running_[i]) continue;
        TimedAction* action = actions_[i].get();
        double length = action->duration();
        // For children of 1 s and 2 s at t = 0.5, now is 1: the first gets 1 and is stopped, the
        // second gets 0.5. The epsilon lets a child finish when rounding leaves now just short of
        // its length.
        bool finished = t >= 1 || now + kTimeEpsilon >= length;
        float local = 1;
        if (!finished) local = length > 0 ? static_cast<float>(std::clamp(now / length, 0.0, 1.0)) : 0;
        action->update(local);
        if (!target_) return;  // stopped from a callback; stop() took care of the rest
        if (finished) {
            running_[i] = false;
            action->stop();
        }
    }
}

}  // namespace engine
