#pragma once

#include "engine/TimedAction.h"

namespace engine {

// Runs an action a number of times in a row; each round starts it afresh on the node as it is
// then, and time left over at the end of a round goes to the next.
class Loop : public TimedAction {
public:
    // creation
    static Loop* create(TimedAction* action, int times);
    Loop() = default;  // public for createObject; use create()
    bool init(TimedAction* action, int times);

    // copies and reverses
    Loop* clone() const override;
    // The reverse, as many times; none when the action has none.
    Loop* reverse() const override;

    // running
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    // state
    TimedAction* action() const { return action_.get(); }
    int times() const { return times_; }

private:
    Handle<TimedAction> action_;
    int times_ = 1;
    int finished_ = 0;  // rounds completed
    bool roundStarted_ = false;
};

}  // namespace engine
