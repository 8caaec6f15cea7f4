#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Geometry.h"
#include "engine/RefCounted.h"
#include "engine/Texture.h"
#include "vfx/EffectData.h"
#include "vfx/Kit.h"

namespace vfx {

// One playing effect: its emitters spray particles as kit frames pass; a non-looping effect
// expires at its last frame, a stopped one once its particles have died out. Positions are in
// the kit's scene space; rotations in radians.
class Effect {
public:
    ~Effect();
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    const EffectData& data() const { return *data_; }

    // placement
    void setPosition(float x, float y, float z = 0);
    void setRotation(float aboutX, float aboutY, float aboutZ);
    void setScale(float x, float y, float z);
    engine::Vec2 position() const { return {x_, y_}; }
    float rotationX() const { return rotX_; }
    float rotationY() const { return rotY_; }
    float rotationZ() const { return rotZ_; }
    float scaleX() const { return scaleX_; }

    // time
    // Plays `frames` kit frames (fractions carry over).
    void update(float frames);
    // Kit frames played in this run.
    float frame() const { return time_; }
    bool isExpired() const;
    // Back to the first frame: particles gone, the stop flag cleared.
    void reset();
    // Stops emission; the particles already out run their course.
    void setStop(bool stop) { stopped_ = stop; }
    bool isStopped() const { return stopped_; }

    // look
    void setColor(const engine::Color4F& color) { color_ = color; }
    const engine::Color4F& color() const { return color_; }
    const std::vector<UserDatum>& rootUserData() const { return data_->userData; }
    // Null when the effect has no emitter of that name.
    const std::vector<UserDatum>* emitterUserData(const std::string& emitter) const;
    size_t liveParticles() const { return particles_.size(); }

    // Square particle sprites in design space (the kit's camera applied).
    void draw(engine::DrawList& list, float globalZ) const;

private:
    friend class Kit;
    Effect(Kit* kit, std::shared_ptr<const EffectData> data, const CreateParams& params);
    struct Particle {
        int emitter;
        int serial;
        float birth;
        float death;
    };
    void emitAt(int frame);
    engine::Vec2 offsetOf(const Particle& p) const;

    Kit* kit_;
    std::shared_ptr<const EffectData> data_;
    float factors_[3];
    std::vector<engine::Handle<engine::Texture>> textures_;  // per emitter, may be null
    float x_ = 0, y_ = 0, z_ = 0;
    float rotX_ = 0, rotY_ = 0, rotZ_ = 0;
    float scaleX_ = 1, scaleY_ = 1, scaleZ_ = 1;
    float time_ = 0;
    int nextEmitFrame_ = 0;
    std::vector<float> carry_;  // fractional particles per emitter
    std::vector<int> serial_;
    bool stopped_ = false;
    engine::Color4F color_;
    std::vector<Particle> particles_;
};

}  // namespace vfx
