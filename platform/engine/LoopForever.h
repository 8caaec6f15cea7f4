#pragma once

#include "engine/TimedAction.h"

namespace engine {

// Runs an action again and again until stopped; time left over at the end of a round goes to
// the next. An action of no duration runs once per step.
class LoopForever : public Action {
public:
    // creation
    static LoopForever* create(TimedAction* action);
    LoopForever() = default;  // public for createObject; use create()
    bool init(TimedAction* action);

    // copies and reverses
    LoopForever* clone() const override;
    LoopForever* reverse() const override;

    // running
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    // state
    TimedAction* action() const { return action_.get(); }

private:
    Handle<TimedAction> action_;
    bool running_ = false;
};

}  // namespace engine
