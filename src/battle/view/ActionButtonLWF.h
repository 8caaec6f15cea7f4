#pragma once

#include <functional>

#include "battle/view/BattleLWFBase.h"

namespace engine {
class Event;
class Sprite;
class Touch;
namespace ui {
class LoadingBar;
}
}  // namespace engine

// The battle's quick-time prompt: a button to tap within some seconds of real time, with a
// countdown gauge under it. The caller hears once whether the tap came in time; then the button
// plays its success or miss and takes itself off the screen. One button serves one prompt.
class ActionButtonLWF : public BattleLWFBase {
public:
    using ResultCallback = std::function<void(ActionButtonLWF*, bool inTime)>;
    static constexpr const char* kPath = "flash/lwf/action_button/action_button.lwf";
    static constexpr const char* kButton = "btn";
    static constexpr const char* kGaugeFrameImage = "image/battle/action/battle_gauge07.png";
    static constexpr const char* kGaugeBarImage = "image/battle/action/battle_gauge07_1.png";
    // The gauge's height above the button, in visible heights.
    static constexpr float kGaugeY = 0.3f;
    static constexpr float kGaugeFadeTime = 0.3f;
    // A countdown this close to 0 has run out, as the engine's timed actions count it, so that a
    // prompt of whole frames ends on its last frame.
    static constexpr float kTimeEpsilon = 1e-5f;

    static ActionButtonLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    ActionButtonLWF() = default;
    ~ActionButtonLWF() override;

    // Starts the prompt. Position the button and add it to the scene first.
    void playStandard(float seconds, ResultCallback result);
    // The countdown, in frame time (not the battle's play speed).
    void update(float dt) override;

    float getTotalTime() const { return totalTime_; }
    float getRemainingTime() const { return remainingTime_; }
    engine::Sprite* getGaugeFrame() const { return gaugeFrame_; }
    engine::ui::LoadingBar* getGaugeBar() const { return gaugeBar_; }

private:
    void success();
    void miss();
    // Removes the button at the next tick, outside the movie's event dispatch.
    void removeLater();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    float totalTime_ = 0;
    float remainingTime_ = 0;
    ResultCallback result_;
    // Set by the first outcome: one result per prompt, so a late or second release does nothing.
    bool answered_ = false;
    engine::Sprite* gaugeFrame_ = nullptr;         // a child, from the first prompt on
    engine::ui::LoadingBar* gaugeBar_ = nullptr;  // a child of the frame
};
