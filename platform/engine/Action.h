#pragma once

#include "engine/RefCounted.h"

namespace engine {

class Node;

// Base of every action. The action manager steps running actions each frame; an action may also
// be stepped by hand (retain it, `startWithTarget`, then `step`, and `stop` when done).
class Action : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    // copies and reverses
    // A fresh, unstarted copy (without the tag, which names one running action).
    virtual Action* clone() const = 0;
    // The opposite motion, where one exists; null otherwise.
    virtual Action* reverse() const { return nullptr; }

    // running
    virtual void startWithTarget(Node* target);
    // Detaches the action from its target, whether it finished or not. Composite actions check
    // `target()` after each inner step, so a callback that stops its own action ends it at once.
    virtual void stop();
    // Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    // Applies progress `t` in 0..1.
    virtual void update(float t) {}
    virtual bool isDone() const { return true; }

    // state
    Node* target() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    Node* originalTarget() const { return originalTarget_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kNoTag;
};

}  // namespace engine
