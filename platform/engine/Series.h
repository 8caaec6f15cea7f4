#pragma once

#include <cstddef>
#include <vector>

#include "engine/TimedAction.h"

namespace engine {

// Runs actions one after another. Its duration is the sum of theirs, and its progress is shared
// out by time: when one finishes part-way through a frame, the rest of that frame's time goes to
// the next, and actions of no duration run in the step their predecessor finishes in. Each
// action starts on the node as it is when its turn comes.
class Series : public TimedAction {
public:
    // creation: null entries are skipped
    static Series* create(const std::vector<TimedAction*>& actions);
    Series() = default;  // public for createObject; use create()
    bool init(const std::vector<TimedAction*>& actions);

    // copies and reverses
    Series* clone() const override;
    // The reverses in the opposite order; none when any action has none.
    Series* reverse() const override;

    // running
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    // state
    const std::vector<Handle<TimedAction>>& actions() const { return actions_; }

private:
    std::vector<Handle<TimedAction>> actions_;
    std::vector<double> ends_;           // each action's end, from the series' start
    size_t current_ = 0;                 // the first action not yet finished
    bool currentStarted_ = false;
};

}  // namespace engine
