/*
 * Turns the progress of one long timed action into consecutive rounds of an inner action. The
 * total duration is the inner one times the count, and each update finishes the rounds it has
 * passed before placing the current one.
 */
#include "engine/Loop.h"

#include <algorithm>

namespace engine {

Loop* Loop::create(TimedAction* action, int times) { return createObject<Loop>(action, times); }

bool Loop::init(TimedAction* action, int times) {
    if (!action) return false;
    action_ = action;
    // A negative count becomes 0, and update then runs no round.
    times_ = std::max(0, times);
    return initWithDuration(action->duration() * static_cast<float>(times_));
}

Loop* Loop::clone() const { return create(action_->clone(), times_); }

Loop* Loop::reverse() const {
    TimedAction* reversed = action_->reverse();
    return reversed ? create(reversed, times_) : nullptr;
}

void Loop::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    finished_ = 0;
    roundStarted_ = false;
}

void Loop::stop() {
    if (roundStarted_) action_->stop();
    roundStarted_ = false;
    TimedAction::stop();
}

void Loop::update(float t) {
    double round = action_->duration();
    double now = t >= 1 ? round * times_ : static_cast<double>(t) * duration_;
    // With 0.5 s rounds, three times, t = 0.8 gives now = 1.2: rounds one and two finish, and the
    // third is updated at (1.2 - 1.0) / 0.5 = 0.4.
    while (target_ && finished_ < times_) {
        if (!roundStarted_) {
            // Set before the start, so that a stop() made during it also stops the inner action.
            roundStarted_ = true;
            action_->startWithTarget(target_);
            if (!target_) return;
        }
        double begin = round * finished_;
        bool finished = t >= 1 || now + kTimeEpsilon >= begin + round;
        float local = 1;
        if (!finished) local = round > 0 ? static_cast<float>(std::clamp((now - begin) / round, 0.0, 1.0)) : 0;
        action_->update(local);
        if (!target_ || !finished) return;
        action_->stop();
        ++finished_;
        roundStarted_ = false;
    }
}

}  // namespace engine
