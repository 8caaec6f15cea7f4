#pragma once

#include "engine/Geometry.h"
#include "engine/TimedAction.h"

namespace engine {

// Moves its node in `jumps` parabolic hops of `height` (negative: downward hops) to a position or
// by an offset. A zero offset hops on the spot; zero jumps is a straight move. Jumps by stack with
// other motion as moves by do.
class Jump : public TimedAction {
public:
    // creation
    static Jump* to(float duration, const Vec2& position, float height, int jumps);
    static Jump* by(float duration, const Vec2& offset, float height, int jumps);
    Jump() = default;  // public for createObject; use to() or by()
    bool init(float duration, const Vec2& value, float height, int jumps, bool relative);

    // copies and reverses
    Jump* clone() const override;
    // A jump by the opposite offset with the same hops; a jump to has none.
    Jump* reverse() const override;

    // running
    void startWithTarget(Node* target) override;
    void update(float t) override;

    // state
    float height() const { return height_; }
    int jumps() const { return jumps_; }

protected:
    // Open to jumps along another axis.
    Vec2 value_;
    float height_ = 0;
    int jumps_ = 1;
    bool relative_ = true;
    Vec2 start_;
    Vec2 offset_;
    Vec2 previous_;
};

}  // namespace engine
