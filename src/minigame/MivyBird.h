#pragma once

#include <functional>
#include <memory>

#include "engine/Scene.h"
#include "engine/TouchEvent.h"

namespace engine {
class Touch;
class Event;
}  // namespace engine

class MivyBirdState;
struct MivyBirdContainer;

// The tap-to-fly game: one layer in a scene with a physics world, running a state machine of
// setup, title, countdown, run and game over.
class MivyBird : public engine::Layer {
public:
    // The cue sheet of "other" music, which holds the bird game's tune.
    static constexpr int kOtherMusic = 4;

    // creation
    static engine::Scene* createPhysicsScene();
    static MivyBird* create();
    static MivyBird* createForLand();
    // The land form's way back (its title's exit button), handed to the game once it is set up.
    void setExitToLand(std::function<void()> exitToLand);
    bool initWith(bool landMode);
    ~MivyBird() override;

    // state
    MivyBirdState* currentState() const { return state_.get(); }
    const std::shared_ptr<MivyBirdContainer>& container() const { return container_; }

    // callbacks
    void onLoadedAssets(bool landMode);
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

private:
    void switchState();
    void routeTouch(engine::Touch* touch, engine::Event* event, engine::TouchPhase phase);

    std::unique_ptr<MivyBirdState> state_;
    std::shared_ptr<MivyBirdContainer> container_;
    std::function<void()> exitToLand_;
};
