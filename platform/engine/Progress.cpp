/*
 * Interpolates a percentage from start_ to to_ and hands it to the setter or, without one, to a
 * target that is a ProgressTarget. startWithTarget settles start_ on each run, so a repeated run
 * reads the bar's level anew unless from was given.
 */
#include "engine/Progress.h"

#include "engine/Node.h"
#include "engine/ProgressTarget.h"

namespace engine {

Progress* Progress::to(float duration, float percent) { return createObject<Progress>(duration, false, 0.0f, percent, Setter()); }

Progress* Progress::fromTo(float duration, float from, float to, Setter setter) {
    return createObject<Progress>(duration, true, from, to, std::move(setter));
}

bool Progress::init(float duration, bool hasFrom, float from, float to, Setter setter) {
    hasFrom_ = hasFrom;
    from_ = from;
    to_ = to;
    setter_ = std::move(setter);
    return initWithDuration(duration);
}

Progress* Progress::clone() const { return createObject<Progress>(duration_, hasFrom_, from_, to_, setter_); }

Progress* Progress::reverse() const { return hasFrom_ ? fromTo(duration_, to_, from_, setter_) : nullptr; }

void Progress::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    start_ = from_;
    if (hasFrom_) return;
    auto* bar = dynamic_cast<ProgressTarget*>(target);
    start_ = bar ? bar->percentage() : 0;
    if (start_ >= 100) start_ = 0;
}

void Progress::update(float t) {
    if (!target_) return;
    // From 20 to 80, t = 0.5 gives 50; at t = 1 to_ is used directly, so rounding can't miss the
    // end value.
    float percent = t == 1 ? to_ : start_ + (to_ - start_) * t;
    if (setter_) {
        // The local copy keeps the callable alive even if the call releases this action.
        auto setter = setter_;
        setter(percent);
    } else if (auto* bar = dynamic_cast<ProgressTarget*>(target_)) {
        bar->setPercentage(percent);
    }
}

}  // namespace engine
