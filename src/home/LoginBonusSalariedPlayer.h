#pragma once

#include <functional>

#include "engine/Scene.h"

namespace engine {
class Event;
class Touch;
class TouchListener;
}  // namespace engine
class LWFNodeEx;

// The short stamp animation of a paid-leave make-up, in the player's avatar, over the monthly
// screen. Its end (the animation's own, or a tap that hardly moved) runs `endCallback` once, on
// the scheduler's next pass.
class LoginBonusSalariedPlayer : public engine::Layer {
public:
    static constexpr const char* kFile = "flash/lwf/login_bonus_salaried/login_bonus_item.lwf";
    // Draws below this of 1000 play the rare ending.
    static constexpr int kRareDraw = 100;
    static constexpr float kTapSlop = 10.0f;

    static LoginBonusSalariedPlayer* create();
    bool init() override;
    LoginBonusSalariedPlayer() = default;

    void play();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    LWFNodeEx* lwfNode = nullptr;  // a child
    // Set by the screen.
    std::function<void()> endCallback;

private:
    void postEnd();

    engine::TouchListener* listener_ = nullptr;  // held by the dispatcher
    bool endPosted_ = false;
};
