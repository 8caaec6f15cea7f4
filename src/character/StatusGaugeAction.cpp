/*
 * Drives a loading bar from a tween that runs on a small node. The static starter builds the node
 * and hangs the tween on it, after a wait if a delay is given. The tween's values come back under
 * the action's key and go straight into the bar, until the end value arrives and finishes the
 * action.
 */
#include "character/StatusGaugeAction.h"

#include "engine/Series.h"
#include "engine/ValueTween.h"
#include "engine/Wait.h"
#include "engine/ui/LoadingBar.h"

StatusGaugeAction* StatusGaugeAction::create(engine::ui::LoadingBar* bar, float endValue,
                                             std::function<void()> endCallback) {
    return engine::createObject<StatusGaugeAction>(bar, endValue, std::move(endCallback));
}

bool StatusGaugeAction::init(engine::ui::LoadingBar* bar, float endValue, std::function<void()> endCallback) {
    if (!engine::Node::init() || !bar) return false;
    bar_ = bar;
    endValue_ = endValue;
    endCallback_ = std::move(endCallback);
    return true;
}

StatusGaugeAction* StatusGaugeAction::startAction(engine::ui::LoadingBar* bar, float duration, float endValue,
                                                  std::function<void()> endCallback, float delay) {
    StatusGaugeAction* action = create(bar, endValue, std::move(endCallback));
    if (!action) return nullptr;
    // The tween starts from wherever the bar stands now. A null bar has already been refused in
    // init, so it can be read here.
    engine::TimedAction* tween = engine::ValueTween::create(duration, kTweenActionKey, bar->percent(), endValue);
    if (delay != 0) {
        action->runAction(engine::Series::create({engine::Wait::create(delay), tween}));
    } else {
        action->runAction(tween);
    }
    return action;
}

void StatusGaugeAction::updateTweenAction(float value, const std::string& key) {
    if (key != kTweenActionKey || finished_) return;
    if (bar_) bar_->setPercent(value);
    if (value != endValue_) return;
    finished_ = true;
    // A copy: the callback may start the next tween and drop this one.
    std::function<void()> callback = endCallback_;
    // The node is stopped and detached before the callback runs, so the callback finds this action
    // already over.
    stopAllActions();
    removeFromParent();
    if (callback) callback();
}

void StatusGaugeAction::stop() {
    // A value that still arrives after this is ignored, because updateTweenAction returns once the
    // flag is set.
    finished_ = true;
    endCallback_ = nullptr;
    stopAllActions();
    removeFromParent();
}

float StatusGaugeAction::percentOf(int levelExp, int nextLevelExp, int exp) {
    const int need = nextLevelExp - levelExp;
    const int rest = nextLevelExp - exp;
    if (need <= 0 || rest <= 0) return 100.0f;
    // With totals of 100 and 300 and exp at 150, need is 200 and rest 150, so the result is 50 /
    // 200, or 25 percent.
    return static_cast<float>(need - rest) / static_cast<float>(need) * 100.0f;
}
