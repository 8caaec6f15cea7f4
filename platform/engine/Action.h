#pragma once

#include "engine/RefCounted.h"

namespace engine {

class Node;

// Base of every action. The action manager steps running actions each frame; an action may also
// be stepped by hand (retain it, `startWithTarget`, then `step`).
class Action : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    // A fresh, unstarted copy.
    virtual Action* clone() const = 0;
    // The opposite motion, where one exists; null otherwise.
    virtual Action* reverse() const { return nullptr; }

    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    // Applies progress `t` in 0..1.
    virtual void update(float t) {}
    virtual bool isDone() const { return true; }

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

// An action with a duration in seconds; `elapsed` runs from 0 to duration.
class TimedAction : public Action {
public:
    float duration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    float elapsed() const { return elapsed_; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    TimedAction* clone() const override = 0;
    TimedAction* reverse() const override { return nullptr; }

protected:
    TimedAction() = default;
    bool initWithDuration(float d);

    float duration_ = 0;
    float elapsed_ = 0;
    bool firstStep_ = true;
};

}  // namespace engine
