#pragma once

#include <functional>

#include "engine/TimedAction.h"

namespace engine {

// Runs a fill level (percent) to a value: the node it runs on when that is a ProgressTarget, or a
// given setter. A progress to starts from the node's current level, except that a full bar starts
// from empty again, so that a progress to 100 in a loop fills the bar over and over.
class Progress : public TimedAction {
public:
    using Setter = std::function<void(float percent)>;

    // creation
    static Progress* to(float duration, float percent);
    static Progress* fromTo(float duration, float from, float to, Setter setter = {});
    Progress() = default;  // public for createObject; use to() or fromTo()
    bool init(float duration, bool hasFrom, float from, float to, Setter setter);

    // copies and reverses
    Progress* clone() const override;
    // A progress from-to runs back; a progress to has no reverse.
    Progress* reverse() const override;

    // running
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    bool hasFrom_ = false;
    float from_ = 0;
    float to_ = 0;
    Setter setter_;
    float start_ = 0;
};

}  // namespace engine
