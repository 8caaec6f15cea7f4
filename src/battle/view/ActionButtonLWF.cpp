/*
 * Runs one timed tap. playStandard sets the clock and schedules update, which drains the gauge
 * until the movie's button calls success or the time runs out and miss is called. Either outcome
 * sets answered_, stops the countdown, reports to the caller, fades the gauge and plays a closing
 * animation whose end removes the node.
 */
#include "battle/view/ActionButtonLWF.h"

#include "engine/Director.h"
#include "engine/Fade.h"
#include "engine/MainThread.h"
#include "engine/Sprite.h"
#include "engine/TouchListener.h"
#include "engine/ui/LoadingBar.h"

ActionButtonLWF* ActionButtonLWF::create() { return engine::createObject<ActionButtonLWF>(); }

ActionButtonLWF::~ActionButtonLWF() = default;

bool ActionButtonLWF::init() {
    if (!BattleLWFBase::init(kPath, 2)) return false;
    addEndEvent("start0_success_end");
    addEndEvent("start0_miss_end");
    if (LWFNodeEx* movie = getLWFNode()) {
        movie->player()->addButtonEventHandler(kButton, "release", [this](lwf::Button*) { success(); }, this);
        movie->setButtonInput(true);
    }
    // While the prompt stands nothing under it hears a touch; the movie's button hears its own
    // first, being drawn in front.
    engine::TouchListener* listener = engine::TouchListener::createFor(this, &ActionButtonLWF::onTouchBegan);
    listener->setSwallowsTouches(true);
    engine::Director::shared().eventDispatcher().addNodeListener(listener, this);
    return true;
}

bool ActionButtonLWF::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void ActionButtonLWF::playStandard(float seconds, ResultCallback result) {
    totalTime_ = remainingTime_ = seconds;
    result_ = std::move(result);
    answered_ = false;
    // The gauge is built on first use, so a null gaugeFrame_ also tells success that no prompt has
    // begun.
    if (!gaugeFrame_) {
        gaugeFrame_ = engine::Sprite::create(kGaugeFrameImage);
        gaugeFrame_->setCascadeOpacity(true);
        gaugeFrame_->setPosition(0, kGaugeY * engine::Director::shared().visibleSize().height);
        addChild(gaugeFrame_);
        gaugeBar_ = engine::ui::LoadingBar::create(kGaugeBarImage, 0, engine::ui::TextureKind::File);
        gaugeBar_->setNormalizedPosition({0.5f, 0.5f});
        gaugeBar_->setPercent(100);
        gaugeFrame_->addChild(gaugeBar_);
    }
    gaugeBar_->setPercent(100);
    gaugeFrame_->setOpacity(0);
    gaugeFrame_->runAction(engine::Fade::in(kGaugeFadeTime));
    start("start0", {});
    scheduleUpdate();
}

void ActionButtonLWF::update(float dt) {
    BattleLWFBase::update(dt);
    remainingTime_ -= dt;
    // With 2 seconds asked and 0.5 gone, 1.5 / 2 gives 75 percent. A total of 0 skips the
    // division, and the same update then ends in a miss.
    gaugeBar_->setPercent(totalTime_ > 0 ? remainingTime_ / totalTime_ * 100.0f : 0.0f);
    if (remainingTime_ <= kTimeEpsilon) miss();
}

void ActionButtonLWF::miss() {
    unscheduleUpdate();
    gaugeBar_->setPercent(0);
    if (answered_) return;
    answered_ = true;
    if (result_) {
        // Reports at once, inside update and before the miss animation starts. The local copy
        // stays valid even if the callback assigns result_ anew.
        ResultCallback result = result_;
        result(this, false);
    }
    gaugeFrame_->runAction(engine::Fade::out(kGaugeFadeTime));
    start("start0_miss", [this] { removeLater(); });
}

void ActionButtonLWF::success() {
    // A prompt that has had its answer, or has not begun, takes no tap.
    if (answered_ || !gaugeFrame_) return;
    answered_ = true;
    unscheduleUpdate();
    if (result_) {
        // The tap arrives while the movie is dispatching its button event, so the caller's code is
        // posted to run after it. The handle keeps this node alive until then.
        engine::Handle<ActionButtonLWF> keep(this);
        ResultCallback result = result_;
        engine::postToMainThread([keep, result] { result(keep.get(), true); });
    }
    gaugeFrame_->runAction(engine::Fade::out(kGaugeFadeTime));
    start("start0_success", [this] { removeLater(); });
}

void ActionButtonLWF::removeLater() {
    engine::Handle<ActionButtonLWF> keep(this);
    engine::postToMainThread([keep] { keep->removeFromParent(); });
}
