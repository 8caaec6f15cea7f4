#pragma once

#include <vector>

#include "engine/TimedAction.h"

namespace engine {

// Runs actions at the same time on one node. Its duration is the longest of theirs; each one
// finishes at its own duration and is left alone after that.
class Parallel : public TimedAction {
public:
    // creation: null entries are skipped
    static Parallel* create(const std::vector<TimedAction*>& actions);
    Parallel() = default;  // public for createObject; use create()
    bool init(const std::vector<TimedAction*>& actions);

    // copies and reverses
    Parallel* clone() const override;
    // The reverses together; none when any action has none.
    Parallel* reverse() const override;

    // running
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    // state
    const std::vector<Handle<TimedAction>>& actions() const { return actions_; }

private:
    std::vector<Handle<TimedAction>> actions_;
    std::vector<bool> running_;          // started and not yet finished
};

}  // namespace engine
