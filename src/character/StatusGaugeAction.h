#pragma once

#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/TweenReceiver.h"

namespace engine::ui {
class LoadingBar;
}

// A gauge that fills to a value over time: a tween on a node of its own, which the caller adds to
// the scene so that it runs. It tells its owner once, when the bar has reached the end value,
// and then takes itself away; stopped early (stop), it tells no one.
class StatusGaugeAction : public engine::Node, public engine::TweenReceiver {
public:
    static constexpr const char* kTweenActionKey = "StatusGaugeAction";

    static StatusGaugeAction* create(engine::ui::LoadingBar* bar, float endValue, std::function<void()> endCallback);
    bool init(engine::ui::LoadingBar* bar, float endValue, std::function<void()> endCallback);
    using engine::Node::init;
    // Tweens the bar from its percent to the end value over the duration, after the delay.
    static StatusGaugeAction* startAction(engine::ui::LoadingBar* bar, float duration, float endValue,
                                          std::function<void()> endCallback, float delay);

    void updateTweenAction(float value, const std::string& key);
    void onTweenValue(const std::string& key, float value) override { updateTweenAction(value, key); }
    // Stops the tween where it stands and removes the node, without the end callback.
    void stop();

    // The percent of the way from one level's total experience to the next that `exp` stands at;
    // full when the step needs no experience (a missing table row) or is already passed.
    static float percentOf(int levelExp, int nextLevelExp, int exp);

    float getEndValue() const { return endValue_; }
    bool isFinished() const { return finished_; }

private:
    engine::ui::LoadingBar* bar_ = nullptr;  // borrowed: the bar lives in the caller's layout
    float endValue_ = 0;
    std::function<void()> endCallback_;
    bool finished_ = false;
};
