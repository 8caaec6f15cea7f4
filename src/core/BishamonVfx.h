#pragma once

#include <functional>
#include <memory>

#include "engine/Node.h"
#include "vfx/Kit.h"

namespace vfx {
class Effect;
}

// A node that plays one particle effect: each frame it hands the kit its place on the screen,
// its turn and size and the frames that passed, repeats or loops the effect, and reports the end.
class BishamonVfx : public engine::Node {
public:
    enum State : int { kStateIdle = 0, kStatePlaying = 1, kStateStopping = 2, kStatePaused = 3 };
    static constexpr float kKitFramesPerSecond = 30.0f;
    static constexpr float kScaleFactor = 2.5f;
    static constexpr float kTiltRadians = 0.34906584f;            // 20 degrees
    static constexpr float kUpsideDownTiltRadians = 2.7925267f;   // 160 degrees
    static constexpr float kMirrorRadians = 3.14159265f;

    BishamonVfx() = default;
    ~BishamonVfx() override;
    bool initWith(const vfx::CreateParams& params, bool screenAdjust);
    using engine::Node::init;

    // playing
    // Below 0 loops for ever, 0 plays once, n plays n more times.
    bool playVfx(int repeat);
    void stopVfx();
    void pauseVfx();
    void resumeVfx();
    virtual float getPlaySpeed() const { return playSpeed_; }
    virtual void setPlaySpeed(float speed) { playSpeed_ = speed; }

    // state
    int state() const { return state_; }
    int repeatCount() const { return repeat_; }
    int frameCounter() const { return frameCounter_; }
    vfx::Effect* animation() const { return animation_.get(); }

    void update(float dt) override;
    void draw(engine::DrawList& list, const engine::Affine& transform) override;

    // Set directly by the node's users.
    std::function<void(BishamonVfx*)> _endCallback;
    bool _autoRemove = false;
    bool _mirror = false;
    bool _upsideDown = false;
    engine::Vec2 _offset;

protected:
    float playSpeed_ = 1.0f;
    std::unique_ptr<vfx::Effect> animation_;
    int state_ = kStateIdle;
    int repeat_ = 0;
    int frameCounter_ = 0;

private:
    bool ended_ = false;
};
