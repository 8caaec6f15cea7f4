#include "engine/Series.h"

#include <algorithm>

namespace engine {

Series* Series::create(const std::vector<TimedAction*>& actions) { return createObject<Series>(actions); }

bool Series::init(const std::vector<TimedAction*>& actions) {
    double total = 0;
    for (TimedAction* action : actions) {
        if (!action) continue;
        actions_.emplace_back(action);
        total += action->duration();
        ends_.push_back(total);
    }
    return initWithDuration(static_cast<float>(total));
}

Series* Series::clone() const {
    std::vector<TimedAction*> copies;
    for (const auto& action : actions_) copies.push_back(action->clone());
    return create(copies);
}

Series* Series::reverse() const {
    std::vector<TimedAction*> reverses;
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        TimedAction* reversed = (*it)->reverse();
        if (!reversed) return nullptr;
        reverses.push_back(reversed);
    }
    return create(reverses);
}

void Series::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Series::stop() {
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    TimedAction::stop();
}

void Series::update(float t) {
    // The end of the whole series is reached exactly, whatever rounding the division left.
    double now = t >= 1 ? (ends_.empty() ? 0.0 : ends_.back()) : static_cast<double>(t) * duration_;
    while (target_ && current_ < actions_.size()) {
        TimedAction* action = actions_[current_].get();
        if (!currentStarted_) {
            currentStarted_ = true;
            action->startWithTarget(target_);
            if (!target_) return;  // its start stopped this series
        }
        double begin = current_ == 0 ? 0 : ends_[current_ - 1];
        double end = ends_[current_];
        bool finished = now + kTimeEpsilon >= end;
        float local = 1;
        // Progress below 0 (a curve that dips) leaves an action of no duration waiting.
        if (!finished) local = end > begin ? static_cast<float>(std::clamp((now - begin) / (end - begin), 0.0, 1.0)) : 0;
        action->update(local);
        // A callback may have stopped this series; its stop has already stopped the action.
        if (!target_ || !finished) return;
        action->stop();
        ++current_;
        currentStarted_ = false;
    }
}

}  // namespace engine
