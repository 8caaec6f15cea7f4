/*
 * Drives one kit effect from the node's update: playVfx, stopVfx, pauseVfx and resumeVfx set the
 * state, and update then places, advances, repeats or ends the effect according to it. draw passes
 * the effect on to the draw list. If the engine object exists, a successful initWith registers the
 * node there as a bare pointer, which the destructor takes out again.
 */
#include "core/BishamonVfx.h"

#include <cmath>

#include "core/BishamonVfxEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "vfx/Effect.h"

namespace {
constexpr float kDesignWidth = 568.0f;
constexpr float kDesignHeight = 320.0f;
constexpr int kScreenTag = 1;
}  // namespace

BishamonVfx::~BishamonVfx() {
    // The check keeps a late destructor from creating a new engine through getInstance.
    if (BishamonVfxEngine::hasInstance()) BishamonVfxEngine::getInstance()->eraseVfx(this);
}

bool BishamonVfx::initWith(const vfx::CreateParams& params, bool screenAdjust) {
    if (!engine::Node::init()) return false;
    if (screenAdjust) {
        // The game lays out at a fixed width: a taller screen shows bands above and below the
        // design area, and effects placed in design space move down by one band.
        const engine::Size frame = engine::Director::shared().frameSize();
        if (frame.width > 0) {
            // A 2048 by 1536 frame gives 1536 / (2048 / 568) = 426, so the offset is (426 - 320) /
            // 2 = 53.
            float designHeight = frame.height / (frame.width / kDesignWidth);
            if (static_cast<int>(designHeight) != static_cast<int>(kDesignHeight))
                _offset = engine::Vec2(0, (designHeight - kDesignHeight) / 2);
        }
    }
    scheduleUpdate();
    std::string error;
    animation_ = vfx::Kit::shared().createEffect(params, &error);
    if (!animation_) {
        engine::Log::warning("vfx", error);
        return false;
    }
    if (BishamonVfxEngine::hasInstance()) BishamonVfxEngine::getInstance()->emplaceVfx(this);
    return true;
}

bool BishamonVfx::playVfx(int repeat) {
    animation_->reset();
    state_ = kStatePlaying;
    repeat_ = repeat;
    ended_ = false;
    return true;
}

void BishamonVfx::stopVfx() {
    if (state_ == kStateStopping) return;
    state_ = kStateStopping;
    animation_->setStop(true);
}

// update returns early in this state while draw goes on, so the effect stands still but stays
// visible.
void BishamonVfx::pauseVfx() { state_ = kStatePaused; }

void BishamonVfx::resumeVfx() {
    if (state_ == kStatePaused) state_ = kStatePlaying;
}

void BishamonVfx::update(float dt) {
    engine::Node::update(dt);
    if (state_ != kStatePlaying && state_ != kStateStopping) return;
    // The end may remove this node from its parent.
    engine::Handle<BishamonVfx> keep(this);

    engine::Vec2 at = position() + _offset;
    engine::Scene* running = engine::Director::shared().runningScene();
    engine::Node* screen = running ? running->childByTag(kScreenTag) : nullptr;
    if (parent() && screen) {
        // Only positions are added up; an ancestor's scale or rotation does not move the effect.
        for (engine::Node* p = parent(); p && p != screen; p = p->parent()) at = at + p->position();
    }
    animation_->setPosition(at.x, at.y);
    animation_->setRotation(_upsideDown ? kUpsideDownTiltRadians : kTiltRadians, _mirror ? kMirrorRadians : 0.0f,
                            rotation() * 0.017453292f);
    const float unit = kScaleFactor / engine::Director::shared().contentScaleFactor();
    animation_->setScale(scaleX() * unit, scaleY() * unit, scaleZ() * unit);
    // At 60 updates a second and speed 1 this is half a kit frame per update.
    animation_->update(dt * kKitFramesPerSecond * playSpeed_);

    if (animation_->isExpired()) {
        frameCounter_ = 0;
        if (repeat_ < 0) {
            animation_->reset();
        } else if (repeat_ == 0) {
            // The end is reported once per play, however long the node stays afterwards.
            if (!ended_) {
                ended_ = true;
                state_ = kStateStopping;
                animation_->setStop(true);
                // The state and ended_ are settled first, so the callback may call playVfx; it may
                // also detach the node, hence the parent check below.
                if (_endCallback) {
                    auto callback = _endCallback;
                    callback(this);
                }
                if (_autoRemove && parent()) removeFromParent();
            }
        } else {
            // With repeat 2 the effect runs three times: 2 to 1, 1 to 0, then the end.
            --repeat_;
            animation_->reset();
        }
    }
    // Counts updates, not kit frames; after an expiry it is 1 again at once.
    ++frameCounter_;
}

void BishamonVfx::draw(engine::DrawList& list, const engine::Affine&) {
    if (animation_ && state_ != kStateIdle) animation_->draw(list, globalZ());
}
