#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Scene.h"

class CharaViewBase;

// One character strolling on the home floor: idle for 3 to 5 s, then a random gesture, a short
// walk or its idle loop again; it bounces off the floor's edges and draws in front of the
// characters farther up. Its position is the character's feet.
class HomeSceneCharaActor : public engine::Layer {
public:
    static constexpr float kWalkDuration = 2.0f;
    static constexpr float kWalkRange = 100.0f;
    static constexpr int kMotionDrawMax = 2000;
    static constexpr int kFirstWalkDraw = 1100;
    static constexpr int kFirstWaitDraw = 1700;
    static constexpr const char* kLabelWait = "wait";
    static constexpr const char* kLabelWalk = "walk1";

    explicit HomeSceneCharaActor(const engine::Size& areaSize) : _areaSize(areaSize) {}
    // 0 is the player's own dressed-up main character.
    bool initWithCharaId(int charaId);
    CharaViewBase* createCharaView(int charaId);

    void update(float dt) override;
    void playMotion();
    void walk(float duration, const engine::Vec2& delta);
    // The gesture a motion draw of 0 to 1099 plays; "" for the walks and the idle loop above.
    static std::string gestureOf(int draw);

    // state
    CharaViewBase* charaView() const { return _charaView; }
    bool isBusy() const { return _isBusy; }
    bool isWalking() const { return _isWalking; }
    const engine::Vec2& walkDelta() const { return _walkDelta; }
    float idleElapsed() const { return _idleElapsed; }
    float nextMotionTime() const { return _nextMotionTime; }

private:
    static float nextIdleTime();

    engine::Size _areaSize;
    CharaViewBase* _charaView = nullptr;  // a child
    bool _isBusy = false;
    bool _isWalking = false;
    float _walkDuration = 0;
    engine::Vec2 _walkDelta;
    float _walkElapsed = 0;
    float _idleElapsed = 0;
    float _nextMotionTime = 0;
};
