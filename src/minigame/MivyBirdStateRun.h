#pragma once

#include <deque>

#include "engine/RefCounted.h"
#include "engine/physics/PhysicsContact.h"
#include "minigame/MivyBirdState.h"

namespace engine {
class Layer;
namespace physics {
class PhysicsWorld;
struct PhysicsContact;
}  // namespace physics
}  // namespace engine

// The play: the bird falls, taps throw it up, pillar pairs scroll in; a pillar or the ground ends
// the run and a passed gap scores when the bird leaves it.
class MivyBirdStateRun : public MivyBirdState {
public:
    static constexpr int kCategoryBird = 1;
    static constexpr int kCategoryObstacle = 2;
    static constexpr int kCategoryScore = 4;
    static constexpr float kPairSpacing = 120.0f;
    static constexpr int kPairCount = 6;
    static constexpr float kSpaceHeight = 80.0f;
    static constexpr float kTapVelocity = 20.0f;

    ~MivyBirdStateRun() override;
    void start(std::shared_ptr<MivyBirdContainer> container) override;
    void update(float dt) override;
    void touch(engine::Touch* touch, engine::TouchEvent* event) override;

    bool onContactBegin(engine::physics::PhysicsContact& contact);
    void onContactSeparate(engine::physics::PhysicsContact& contact);
    void onGameOver();

    int score() const { return score_; }
    const std::deque<engine::Layer*>& pairs() const { return pairs_; }

private:
    void attachGroundPhysicsBody();
    void attachCharacterPhysicsBody();
    void attachObstacle();
    static float randomOffset();

    engine::Handle<engine::physics::PhysicsContactListener> contactListener_;
    engine::physics::PhysicsWorld* world_ = nullptr;
    int score_ = 0;
    std::deque<engine::Layer*> pairs_;
};
