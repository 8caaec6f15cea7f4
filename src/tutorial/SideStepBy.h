#pragma once

#include "engine/Geometry.h"
#include "engine/Jump.h"

// A jump by whose hops go sideways: the arc runs along x instead of y (a positive height hops
// right). Like a jump, it follows what other actions moved the node meanwhile.
class SideStepBy : public engine::Jump {
public:
    static SideStepBy* create(float duration, const engine::Vec2& offset, float height, int jumps);
    SideStepBy() = default;

    SideStepBy* clone() const override;
    SideStepBy* reverse() const override;
    void update(float t) override;
};
