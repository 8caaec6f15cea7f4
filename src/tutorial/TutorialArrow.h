#pragma once

#include "engine/Sprite.h"
#include "engine/TimedAction.h"

// The pointing arrow: turned to one of four directions, bouncing along it for ever.
class TutorialArrow : public engine::Sprite {
public:
    static constexpr const char* kImage = "image/tutorial/arrow_1.png";
    // The tag of the running bounce.
    static constexpr int kBounceTag = 1;
    static constexpr float kBounceDuration = 1.0f;
    static constexpr float kBounceHeight = 10.0f;

    static TutorialArrow* create();
    bool init() override;
    TutorialArrow() = default;

    void changeToLeft();
    void changeToRight();
    void changeToUp();
    void changeToDown();

private:
    void bounce(engine::TimedAction* action);
};
