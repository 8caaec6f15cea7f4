#pragma once

#include "engine/Geometry.h"
#include "engine/TimedAction.h"

namespace engine {

// Moves its node in a straight line, to a position or by an offset. A move by adds to whatever
// else moves the node meanwhile (another action, the game's own code), so moves by stack; a
// move to ends exactly on its position.
class Move : public TimedAction {
public:
    // creation
    static Move* to(float duration, const Vec2& position);
    static Move* by(float duration, const Vec2& offset);
    Move() = default;  // public for createObject; use to() or by()
    bool init(float duration, const Vec2& value, bool relative);

    // copies and reverses
    Move* clone() const override;
    // A move by the opposite offset; a move to has none.
    Move* reverse() const override;

    // running
    void startWithTarget(Node* target) override;
    void update(float t) override;

    // state
    bool isRelative() const { return relative_; }
    const Vec2& value() const { return value_; }

private:
    Vec2 value_;
    bool relative_ = true;
    Vec2 start_;
    Vec2 offset_;
    Vec2 previous_;
};

}  // namespace engine
