#pragma once

#include "engine/RefCounted.h"
#include "engine/TimedAction.h"

namespace engine {

class Node;

// Runs an action on another node than the one it is run on, for the same time: a series on a
// parent can so move a child in its turn. The other node is retained while the wrapper lives.
class OnTarget : public TimedAction {
public:
    // creation
    static OnTarget* create(Node* other, TimedAction* action);
    OnTarget() = default;  // public for createObject; use create()
    ~OnTarget() override;
    bool init(Node* other, TimedAction* action);

    // copies and reverses
    OnTarget* clone() const override;
    // The reversed action on the same node; none when the action has none.
    OnTarget* reverse() const override;

    // running
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    // state
    Node* other() const { return other_.get(); }
    TimedAction* action() const { return action_.get(); }

private:
    Handle<Node> other_;
    Handle<TimedAction> action_;
    bool running_ = false;
};

}  // namespace engine
