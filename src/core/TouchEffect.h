#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Scene.h"
#include "engine/TouchListener.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class BishamonVfxEx;

// The sparks that follow the player's finger on every screen: a burst at a tap, a widening
// spiral while a finger is held still, a trail while it drags. It sees every touch first and
// passes it on.
class TouchEffect : public engine::Layer {
public:
    static constexpr int kTag = 999;
    static constexpr int kTouchPriority = -1;
    static constexpr int kTapEffectCount = 5;
    static constexpr int kDragEffectCount = 30;
    static constexpr float kTapScale = 4.0f;
    static constexpr float kDragScale = 2.0f;
    static constexpr int kSpiralStep = 17;     // degrees a frame
    static constexpr int kSpiralRadius = 50;   // points
    static constexpr int kSpiralGrowth = 5;    // points a frame

    TouchEffect() = default;
    ~TouchEffect() override;
    static TouchEffect* create();
    bool init() override;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Forgets a finger held still, so that its spiral stops; screens do it as they change.
    void clearHeldTouches() { holdCounter_ = 0; }

    void update(float dt) override;

    // state
    const std::vector<BishamonVfxEx*>& tapEffects() const { return tapEffects_; }
    const std::vector<BishamonVfxEx*>& dragEffects() const { return dragEffects_; }
    int holdCounter() const { return holdCounter_; }

    // touch handling
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // Clears the held touches of the launch's touch effect, where there is one.
    static void clearHeldTouchesOfOverlay();

private:
    static void playNext(std::vector<BishamonVfxEx*>& effects, int& index, const engine::Vec2& position);
    void playSpiral();

    bool moved_ = false;
    bool enabled_ = true;
    std::vector<BishamonVfxEx*> tapEffects_;  // children, or null when the effect is missing
    int tapIndex_ = 0;
    std::vector<BishamonVfxEx*> dragEffects_;
    int dragIndex_ = 0;
    engine::Vec2 began_;
    int holdCounter_ = 0;
    engine::Handle<engine::TouchListener> listener_;  // also held by the dispatcher

    static int spiralAngle_;
    static bool trailToggle_;
};
