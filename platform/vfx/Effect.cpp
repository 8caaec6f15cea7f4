/*
 * Simulates and draws one particle effect from its parsed data. update() walks whole frames up to
 * the new time, lets emitAt() add particles for each, then drops the dead ones; draw() computes
 * each position afresh from the particle's age through offsetOf(). A particle therefore stores
 * only its emitter, serial, birth and death. textures_, carry_ and serial_ run parallel to the
 * emitter list and are indexed by the same number.
 */
#include "vfx/Effect.h"

#include <algorithm>
#include <cmath>

namespace vfx {

namespace {
// Past this many particles an effect stops emitting until some die.
constexpr size_t kMaxParticles = 4096;
constexpr float kPi = 3.14159265f;
}  // namespace

Effect::Effect(Kit* kit, std::shared_ptr<const EffectData> data, const CreateParams& params)
    : kit_(kit), data_(std::move(data)) {
    // A multiplier of zero or less counts as 1, so size, speed and life stay positive.
    for (int i = 0; i < 3; ++i) factors_[i] = params.factors[i] > 0 ? params.factors[i] : 1.0f;
    const auto& callbacks = kit_->resourceCallbacks();
    for (const auto& emitter : data_->emitters) {
        engine::Texture* texture = nullptr;
        // A model name takes precedence: the emitter's own texture name is not tried, even if the
        // model yields no texture.
        if (!emitter.model.empty()) {
            if (callbacks.modelFile) callbacks.modelFile(emitter.model);
            if (callbacks.texture) texture = callbacks.texture(emitter.model, true);
        } else if (!emitter.texture.empty() && callbacks.texture) {
            texture = callbacks.texture(emitter.texture, false);
        }
        // Null is stored as well, since draw() looks textures up by emitter index and a skipped
        // entry would shift the later ones.
        textures_.emplace_back(texture);
    }
    carry_.assign(data_->emitters.size(), 0.0f);
    serial_.assign(data_->emitters.size(), 0);
}

Effect::~Effect() {
    // The kit clears kit_ in cleanUp(), so an effect destroyed after that has nothing to leave.
    if (kit_) kit_->live_.erase(this);
}

void Effect::setPosition(float x, float y, float z) {
    x_ = x;
    y_ = y;
    z_ = z;
}

void Effect::setRotation(float aboutX, float aboutY, float aboutZ) {
    rotX_ = aboutX;
    rotY_ = aboutY;
    rotZ_ = aboutZ;
}

void Effect::setScale(float x, float y, float z) {
    scaleX_ = x;
    scaleY_ = y;
    scaleZ_ = z;
}

// The first emitter of that name wins. The pointer leads into the effect's data and stays valid
// while the effect lives.
const std::vector<UserDatum>* Effect::emitterUserData(const std::string& emitter) const {
    for (const auto& e : data_->emitters)
        if (e.name == emitter) return &e.userData;
    return nullptr;
}

bool Effect::isExpired() const {
    if (!data_->loop && time_ >= static_cast<float>(data_->frames)) return true;
    return stopped_ && particles_.empty();
}

void Effect::reset() {
    time_ = 0;
    nextEmitFrame_ = 0;
    stopped_ = false;
    particles_.clear();
    std::fill(carry_.begin(), carry_.end(), 0.0f);
}

void Effect::emitAt(int frame) {
    for (size_t i = 0; i < data_->emitters.size(); ++i) {
        const EmitterData& e = data_->emitters[i];
        // The window is half-open: start 5 and end 8 emit at frames 5, 6 and 7.
        if (frame < e.startFrame || (e.endFrame > 0 && frame >= e.endFrame)) continue;
        carry_[i] += e.rate;
        // Whole particles are paid out and the fraction is kept: at rate 0.4 the carry goes 0.4,
        // 0.8, 1.2, so the third frame emits one and leaves 0.2.
        while (carry_[i] >= 1.0f) {
            carry_[i] -= 1.0f;
            // The carry has already been reduced, so particles refused at the cap are dropped
            // rather than saved up for a burst later.
            if (particles_.size() >= kMaxParticles) continue;
            float birth = static_cast<float>(frame);
            float death = birth + e.life * factors_[2];
            // A one-shot effect's particles end with it, so its end is where it expires.
            if (!data_->loop) death = std::min(death, static_cast<float>(data_->frames));
            particles_.push_back({static_cast<int>(i), serial_[i]++, birth, death});
        }
    }
}

void Effect::update(float frames) {
    if (frames <= 0 || isExpired()) return;
    const float length = static_cast<float>(data_->frames);
    float end = time_ + frames;
    if (!data_->loop) end = std::min(end, length);
    // Frame n is emitted once time passes n, so two updates of 0.5 from the start emit frame 0
    // once and leave frame 1 for the next.
    while (static_cast<float>(nextEmitFrame_) < end) {
        // Frames are counted off even while stopped, so clearing the stop flag does not release
        // the missed ones at once.
        if (!stopped_ && (data_->loop || nextEmitFrame_ < data_->frames)) emitAt(nextEmitFrame_ % data_->frames);
        ++nextEmitFrame_;
    }
    time_ = end;
    if (data_->loop && time_ >= length) {
        // The run starts again; particles out keep their course across the seam.
        time_ -= length;
        nextEmitFrame_ -= data_->frames;
        for (auto& p : particles_) {
            p.birth -= length;
            p.death -= length;
        }
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [&](const Particle& p) { return p.death <= time_; }),
                     particles_.end());
}

engine::Vec2 Effect::offsetOf(const Particle& p) const {
    const EmitterData& e = data_->emitters[p.emitter];
    // Directions spread evenly by the golden angle, so a burst fills its arc without a random
    // source and replays identically.
    float step = std::fmod(p.serial * 137.50777f, 360.0f) / 360.0f;
    // With angle 90 and spread 360, serial 0 points to -90 degrees and serial 1 to about 47.5.
    float degrees = e.angle - e.spread * 0.5f + e.spread * step;
    float radians = degrees * kPi / 180.0f;
    float distance = e.speed * factors_[1] * std::max(0.0f, time_ - p.birth);
    float ox = std::cos(radians) * distance;
    float oy = std::sin(radians) * distance;
    float c = std::cos(rotZ_), s = std::sin(rotZ_);
    float rx = ox * c - oy * s;
    float ry = ox * s + oy * c;
    // Turning about the vertical axis folds x, tilting about the horizontal one folds y.
    rx *= std::cos(rotY_);
    ry *= std::cos(rotX_);
    // Scaling comes after the turns, so it stretches along the scene's axes and not the effect's
    // own.
    return {rx * scaleX_, ry * scaleY_};
}

void Effect::draw(engine::DrawList& list, float globalZ) const {
    for (const Particle& p : particles_) {
        if (p.birth > time_) continue;
        const EmitterData& e = data_->emitters[p.emitter];
        engine::Vec2 offset = offsetOf(p);
        engine::Vec2 centre = kit_ ? kit_->project(x_ + offset.x, y_ + offset.y) : engine::Vec2(x_ + offset.x, y_ + offset.y);
        // Sprites stay square and take their size from the x scale alone; the absolute value keeps
        // a mirrored effect's corners in order.
        float half = e.size * factors_[0] * std::fabs(scaleX_) * 0.5f;
        // Opacity falls linearly over the life: born at 10 and dying at 30, a particle at time 25
        // has 5/20, or a quarter, left.
        float lifeLeft = p.death > p.birth ? (p.death - time_) / (p.death - p.birth) : 0.0f;
        engine::Color4F tint(e.color.r * color_.r, e.color.g * color_.g, e.color.b * color_.b,
                             e.color.a * color_.a * std::clamp(lifeLeft, 0.0f, 1.0f));
        engine::Vec2 pos[4] = {{centre.x - half, centre.y - half}, {centre.x + half, centre.y - half},
                               {centre.x + half, centre.y + half}, {centre.x - half, centre.y + half}};
        engine::Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        list.addQuad(textures_[p.emitter].get(), pos, uv, tint, engine::BlendMode::Additive, globalZ);
    }
}

}  // namespace vfx
