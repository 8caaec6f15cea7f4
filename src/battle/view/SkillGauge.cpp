/*
 * Draws a gauge bar, a value label and a row of marks for reserved costs. The callers set the
 * bar's percentage and the label's number separately; neither is worked out from the other or from
 * the reserves. Each reserve is a pair of cost and sprite, the sprite being a child of the reserve
 * layer, and the marks are laid out again from the bar's current end whenever the percentage,
 * number or list changes.
 */
#include "battle/view/SkillGauge.h"

#include <fmt/format.h>

#include "battle/view/SkillGaugeMaxLWF.h"
#include "engine/Director.h"
#include "engine/Fade.h"
#include "engine/LoopForever.h"
#include "engine/NineSliceSprite.h"
#include "engine/ProgressBar.h"
#include "engine/Series.h"
#include "ui/LabelEx.h"

namespace {

constexpr int kValueLabelType = 2;

}  // namespace

SkillGauge* SkillGauge::create(float gaugeMax) { return engine::createObject<SkillGauge>(gaugeMax); }

SkillGauge::~SkillGauge() = default;

bool SkillGauge::init(float gaugeMax) {
    if (!initWithFile(kFrameImage)) return false;
    const engine::Size size = contentSize();
    engine::Sprite* fill = engine::Sprite::create(kBarImage);
    bar_ = fill ? engine::ProgressBar::create(fill) : nullptr;
    if (!bar_) return false;
    bar_->setKind(engine::ProgressBar::Kind::Bar);
    // Midpoint x 0 with a change rate in x alone makes the bar grow rightwards from its left edge,
    // which the placing of the marks relies on.
    bar_->setMidpoint({0, 0.5f});
    bar_->setBarChangeRate({1, 0});
    bar_->setAnchor({0.5f, 0.5f});
    bar_->setPosition(size.width * 0.5f + 7.6f, size.height * 0.5f - 0.3f);
    addChild(bar_);
    maxEffect_ = SkillGaugeMaxLWF::create();
    if (!maxEffect_) return false;
    maxEffect_->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(maxEffect_);
    reserveLayer_ = engine::Node::create();
    reserveLayer_->setCascadeOpacity(true);
    addChild(reserveLayer_);
    label_ = LabelEx::create("", kValueLabelType);
    if (!label_) return false;
    label_->setAnchor({1.0f, 0.5f});
    label_->setPosition(size.width - 14, size.height * 0.5f);
    addChild(label_);
    // Needs both label_ and bar_, because setNum also lays out the marks; keep it after their
    // creation.
    setNum(0);
    bar_->setPercentage(0);
    maxEffect_->stop();
    adjustReserveSpritePosition();
    gaugeMax_ = gaugeMax;
    return true;
}

void SkillGauge::setGaugePercentage(float percent) {
    bar_->setPercentage(percent);
    if (percent == 100.0f) {
        maxEffect_->start();
    } else {
        maxEffect_->stop();
    }
    adjustReserveSpritePosition();
}

void SkillGauge::setNum(float value) {
    label_->setText(fmt::format("{:.1f}", value));
    adjustReserveSpritePosition();
}

engine::NineSliceSprite* SkillGauge::createReserveSprite(float cost) const {
    if (cost <= 0) return nullptr;
    // The slices are given in image pixels and divided by the content scale: at scale 2 the 48
    // pixel picture becomes 24 units with a 16 pixel inset of 8.
    const float s = engine::Director::shared().contentScaleFactor();
    engine::NineSliceSprite* mark = engine::NineSliceSprite::create(
        kReserveImage, engine::Rect(0, 0, 48 / s, 48 / s), engine::Rect(16 / s, 16 / s, 16 / s, 16 / s));
    if (!mark) return nullptr;
    // The width is the cost's share of the full area: a cost of 25 with a maximum of 100 gives
    // 0.25 * 288 = 72. A maximum of 0 gives width 0 instead of a division by zero.
    const float width = gaugeMax_ > 0 ? cost / gaugeMax_ * kReserveAreaSize.width : 0.0f;
    mark->setContentSize({width, kReserveAreaSize.height});
    mark->setAnchor({1.0f, 0.5f});
    return mark;
}

// The fade runs on the layer and not on single marks, so all marks blink together, 0.75 seconds in
// and 0.75 out.
void SkillGauge::startBlink() {
    reserveLayer_->stopAllActions();
    reserveLayer_->runAction(
        engine::LoopForever::create(engine::Series::create({engine::Fade::in(kBlinkStep), engine::Fade::out(kBlinkStep)})));
}

void SkillGauge::addReserve(float cost) {
    if (cost <= 0) return;
    engine::NineSliceSprite* mark = createReserveSprite(cost);
    if (!mark) return;
    reserveLayer_->addChild(mark);
    reserves_.emplace_back(cost, mark);
    adjustReserveSpritePosition();
    // Only the first mark starts the blink; later ones join the running cycle without restarting
    // it.
    if (reserves_.size() == 1) startBlink();
}

void SkillGauge::eraseReserve(float cost) {
    for (auto it = reserves_.begin(); it != reserves_.end(); ++it) {
        // Costs are compared as exact floats, so pass the same value that was given to addReserve.
        if (it->first != cost) continue;
        reserveLayer_->removeChild(it->second, true);
        reserves_.erase(it);
        // Ends the loop because erase has made the iterator invalid; it also leaves a second mark
        // of equal cost in place.
        break;
    }
    adjustReserveSpritePosition();
    if (reserves_.empty()) reserveLayer_->stopAllActions();
}

void SkillGauge::clearReserve() {
    reserveLayer_->removeAllChildren();
    // The list must be emptied along with the layer, since the layout step dereferences each
    // stored sprite.
    reserves_.clear();
    reserveLayer_->stopAllActions();
}

// Lines the marks up leftwards from the end of the filled part, in the order they were added. With
// a bar 288 wide centred at x 160 and 50 percent full, the end is 160 - 144 + 144 = 160; marks 72
// and 36 wide then have their right edges at 160 and 88.
void SkillGauge::adjustReserveSpritePosition() {
    const float width = bar_->contentSize().width;
    float x = bar_->positionX() - width * 0.5f + width * bar_->percentage() / 100.0f;
    const float y = contentSize().height * 0.5f - 0.5f;
    for (const auto& [cost, mark] : reserves_) {
        mark->setPosition(x, y);
        x -= mark->contentSize().width;
    }
}
