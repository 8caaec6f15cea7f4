#pragma once

#include "engine/TimedAction.h"

namespace engine {

// Scales its node, to given factors or by multiplying its current ones.
class Scale : public TimedAction {
public:
    // creation
    static Scale* to(float duration, float scale) { return to(duration, scale, scale); }
    static Scale* to(float duration, float scaleX, float scaleY);
    static Scale* by(float duration, float factor) { return by(duration, factor, factor); }
    static Scale* by(float duration, float factorX, float factorY);
    Scale() = default;  // public for createObject; use to() or by()
    bool init(float duration, float x, float y, bool relative);

    // copies and reverses
    Scale* clone() const override;
    // A scale by the inverse factors; a scale to (or by zero) has none.
    Scale* reverse() const override;

    // running
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float x_ = 1, y_ = 1;
    bool relative_ = false;
    float startX_ = 1, startY_ = 1;
    float endX_ = 1, endY_ = 1;
};

}  // namespace engine
