#pragma once

#include <memory>

#include "engine/Geometry.h"

namespace engine {
class Touch;
class TouchEvent;
}  // namespace engine

struct MivyBirdContainer;

// A state of the bird game. The layer owns the state that runs; a state asks for its successor
// by handing a new state to the container.
class MivyBirdState {
public:
    static constexpr float kScrollSpeed = 80.0f;

    MivyBirdState();
    virtual ~MivyBirdState();

    virtual void start(std::shared_ptr<MivyBirdContainer> container);
    virtual void update(float dt) {}
    virtual void touch(engine::Touch* touch, engine::TouchEvent* event) {}

    // The scrolling that the title, countdown and run share.
    void updateBackgroundSprites(float dt);
    void updateGroundSprites(float dt);

    // The device's best score, 0 when none; writing flushes the store at once.
    static int readHiScore();
    static void writeHiScore(int score);
    static std::string hiScoreKey();

protected:
    const engine::Size* designSize_;
    float scrollSpeed_ = kScrollSpeed;
    std::shared_ptr<MivyBirdContainer> container_;
};
