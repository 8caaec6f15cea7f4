#pragma once

#include "engine/SpriteFrameAnimation.h"
#include "engine/TimedAction.h"

namespace engine {

// Plays a sprite-frame animation on the sprite it runs on (other nodes are left alone). The
// first frame shows from the start, each for the animation's delay; the action lasts the delay
// times the frames times the loops. When it stops or ends, the sprite gets its original frame
// back if the animation asks for it.
class FrameAnimate : public TimedAction {
public:
    // creation
    FrameAnimate() = default;
    static FrameAnimate* create(SpriteFrameAnimation* animation);
    bool init(SpriteFrameAnimation* animation);

    // copies and reverses (the reverse plays the frames backwards)
    FrameAnimate* clone() const override;
    FrameAnimate* reverse() const override;

    // running
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    SpriteFrameAnimation* animation() const { return animation_.get(); }
    // The index of the frame shown last, or -1 before the first.
    int currentFrameIndex() const { return current_; }

private:
    Handle<SpriteFrameAnimation> animation_;
    Handle<SpriteFrame> original_;  // while running
    int current_ = -1;
};

}  // namespace engine
