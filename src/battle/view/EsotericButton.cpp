/*
 * Stacks a gauge, a glow, a cover and a label on a command button's picture and drives them from
 * two inputs, the gauge percentage and the enabled flag. The two are independent: a full gauge
 * starts the glow but does not enable the button. A new button starts empty and disabled.
 */
#include "battle/view/EsotericButton.h"

#include "engine/Fade.h"
#include "engine/LoopForever.h"
#include "engine/ProgressBar.h"
#include "engine/Series.h"
#include "engine/Wait.h"

EsotericButton* EsotericButton::create() { return engine::createObject<EsotericButton>(); }

EsotericButton::~EsotericButton() = default;

bool EsotericButton::init() {
    if (!CommandButton::init(kImage, false)) return false;
    const engine::Vec2 centre(0.5f * contentSize().width, 0.5f * contentSize().height);
    engine::Sprite* bar = engine::Sprite::create(kGaugeImage);
    gauge_ = bar ? engine::ProgressBar::create(bar) : nullptr;
    glow_ = engine::Sprite::create(kGlowImage);
    engine::Sprite* cover = engine::Sprite::create(kCoverImage);
    label_ = engine::Sprite::create(kLabelImage);
    if (!gauge_ || !glow_ || !cover || !label_) return false;
    gauge_->setKind(engine::ProgressBar::Kind::Bar);
    // The midpoint at the bottom and a change rate in y only make the bar grow upwards at its full
    // width.
    gauge_->setMidpoint({0.5f, 0.0f});
    gauge_->setBarChangeRate({0, 1});
    for (engine::Node* child : {static_cast<engine::Node*>(gauge_), static_cast<engine::Node*>(glow_),
                                static_cast<engine::Node*>(cover), static_cast<engine::Node*>(label_)}) {
        child->setAnchor({0.5f, 0.5f});
        child->setPosition(centre);
        addChild(child);
    }
    glow_->setVisible(false);
    label_->setVisible(false);
    setGaugePercentage(0);
    // Without this the grey of a disabled button would stay on its own picture and not reach the
    // children.
    setCascadeColor(true);
    setEnabled(false);
    return true;
}

void EsotericButton::setGaugePercentage(float percent) {
    gauge_->setPercentage(percent);
    if (percent < 100.0f) {
        glow_->stopActionByTag(kGlowActionTag);
        glow_->setVisible(false);
        return;
    }
    glow_->stopActionByTag(kGlowActionTag);
    glow_->setVisible(true);
    // The pulse opens with a fade in, so it has to start transparent; one round is four steps of
    // 0.6, 2.4 in all.
    glow_->setOpacity(0);
    engine::Action* pulse = engine::LoopForever::create(engine::Series::create(
        {engine::Fade::in(kGlowStep), engine::Wait::create(kGlowStep), engine::Fade::out(kGlowStep),
         engine::Wait::create(kGlowStep)}));
    pulse->setTag(kGlowActionTag);
    glow_->runAction(pulse);
}

void EsotericButton::setEnabled(bool enabled) {
    CommandButton::setEnabled(enabled);
    // label_ is null until init has made it, so a call before then changes only the base's state.
    if (label_) label_->setVisible(enabled);
}
