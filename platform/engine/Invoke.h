#pragma once

#include <functional>

#include "engine/InstantAction.h"

namespace engine {

// Calls a function, once, when it is reached. In a series it runs in the step in which the
// action before it completes.
class Invoke : public InstantAction {
public:
    // creation
    static Invoke* create(std::function<void()> function);
    // The function receives the node the action runs on.
    static Invoke* withTarget(std::function<void(Node*)> function);
    Invoke() = default;  // public for createObject; use create()
    bool init(std::function<void(Node*)> function);

    // copies and reverses
    Invoke* clone() const override;
    Invoke* reverse() const override { return clone(); }

protected:
    void perform() override;

private:
    std::function<void(Node*)> function_;
};

}  // namespace engine
