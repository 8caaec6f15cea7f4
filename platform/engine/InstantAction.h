#pragma once

#include "engine/TimedAction.h"

namespace engine {

// An action of no duration: it does its work once, in the step that starts it, and is done.
// Subclasses put the work in `perform`.
class InstantAction : public TimedAction {
public:
    // running
    void startWithTarget(Node* target) override;
    void stop() override;
    // The update that reaches 1 performs the work, once per start.
    void update(float t) override;

protected:
    InstantAction() = default;
    virtual void perform() = 0;

private:
    bool pending_ = false;
};

}  // namespace engine
