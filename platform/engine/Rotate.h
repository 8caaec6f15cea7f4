#pragma once

#include "engine/TimedAction.h"

namespace engine {

// Turns its node (degrees, clockwise): to an angle the short way round, or by an angle.
class Rotate : public TimedAction {
public:
    // creation
    static Rotate* to(float duration, float degrees);
    static Rotate* by(float duration, float degrees);
    Rotate() = default;  // public for createObject; use to() or by()
    bool init(float duration, float degrees, bool relative);

    // copies and reverses
    Rotate* clone() const override;
    // A turn by the opposite angle; a turn to has none.
    Rotate* reverse() const override;

    // running
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float degrees_ = 0;
    bool relative_ = true;
    float start_ = 0;
    float turn_ = 0;
};

}  // namespace engine
