#pragma once

#include "engine/Geometry.h"
#include "engine/TimedAction.h"

namespace engine {

// Changes its node's colour from the current one to a given one.
class Tint : public TimedAction {
public:
    // creation
    static Tint* to(float duration, const Color3& color);
    Tint() = default;  // public for createObject; use to()
    bool init(float duration, const Color3& color);

    // copies and reverses
    Tint* clone() const override;

    // running
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3 color_;
    Color3 start_;
};

}  // namespace engine
