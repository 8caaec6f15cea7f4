/*
 * Counts the result's counters in the order order_ gives, then stamps the result and hands over to
 * the chests. A plain counter runs in its label, whose end callback moves index_ on; the
 * experience to the next level is worked out here, a share per frame, with lvDirection staying the
 * current step until expAdd_ is spent. Then value fades the stamp in, end moves the frame down,
 * and callbackEnd switches the scene to the GetItem state.
 */
#include "battle/scene/BattleResultSceneStateNumberAdd.h"

#include <algorithm>

#include "battle/scene/BattleResultSceneStateGetItem.h"
#include "engine/Fade.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "ui/NumberLabel.h"

namespace BattleResultSceneState {

NumberAdd::NumberAdd(BattleResultScreen* scene) : BattleResultSceneStateBase(scene) {
    // Level 402 needs 40200. Above kLevelMax levelNeed answers 0, and cutGauge then leaves the
    // gauge alone.
    for (int level = 1; level <= kLevelMax; ++level) levelTable_[level] = level * kLevelStep;
}

int NumberAdd::levelNeed(int level) const {
    auto it = levelTable_.find(level);
    return it == levelTable_.end() ? 0 : it->second;
}

int NumberAdd::amountOf(int type) const {
    switch (type) {
        case BattleResultScreen::kNumberLabelClearTurn: return 100;
        case BattleResultScreen::kNumberLabelOverKill: return 200;
        case BattleResultScreen::kNumberLabelBonus: return 300;
        case BattleResultScreen::kNumberLabelGold: return 400;
        // The experience is counted before lvDirection starts to use up expAdd_, so this is still
        // the full amount.
        case BattleResultScreen::kNumberLabelExp: return expAdd_;
        default: return 0;
    }
}

void NumberAdd::start() {
    BattleResultScreen* scene = getScene();
    labels_ = scene->getNumberLabels();
    index_ = 0;
    level_ = BattleResultScreen::kStartLevel;
    exp_ = kStartExp;
    expAdd_ = kStartExpAdd;
    stepBase_ = kStartExpAdd;
    nextExp_ = levelNeed(level_);
    scene->setSceneStateFunc(&NumberAdd::startCount);
    scene->setTouchHandler([this] { onTouchBegan(); });
}

void NumberAdd::startCount() {
    BattleResultScreen* scene = getScene();
    // Without this the next frame would start the same count again.
    scene->clearSceneStateFunc();
    const int type = getCurrentType();
    if (type == BattleResultScreen::kNumberLabelNextExp) {
        // At level 402 with 1000 experience, 40200 - 1000 = 39200 are missing, and threshold_
        // becomes 1000 + 200000 = 201000.
        nextExp_ = levelNeed(level_) - exp_;
        gaugeFill_ = exp_;
        threshold_ = exp_ + expAdd_;
        scene->setSceneStateFunc(&NumberAdd::lvDirection);
        return;
    }
    auto it = labels_.find(type);
    const int amount = amountOf(type);
    // A counter without a label or an amount is passed over, so the chain does not wait for a
    // callback that never comes.
    if (it == labels_.end() || !it->second || amount == 0) return callbackNumberEnd();
    it->second->_countUpEndCallback = [this](NumberLabel*) { callbackNumberEnd(); };
    it->second->addNum(amount, kCountTime);
}

void NumberAdd::callbackNumberEnd() {
    ++index_;
    getScene()->setSceneStateFunc(index_ < order_.size() ? &NumberAdd::startCount : &NumberAdd::value);
}

void NumberAdd::onTouchBegan() {
    const int type = getCurrentType();
    if (type < 0 || type == BattleResultScreen::kNumberLabelNextExp) return;
    auto it = labels_.find(type);
    // Only a running count is finished: between two counts a tap would skip the next one.
    if (it == labels_.end() || !it->second || !it->second->isCounting()) return;
    // The next count is set by hand here; index_ must go up just once per counter, whichever way
    // its count ends.
    it->second->endAddNum();
    callbackNumberEnd();
}

void NumberAdd::lvDirection() {
    // The per-frame share comes from the fixed stepBase_, not from the shrinking expAdd_, so the
    // speed stays even over about kCountTime.
    const int s = static_cast<int>(stepBase_ / NumberLabel::kFramesPerSecond / kCountTime);
    nextExp_ -= s;
    expAdd_ = std::max(0, expAdd_ - s);
    gaugeFill_ += s;
    // At most one level is gained per frame. The overshoot is not carried into nextExp_ or
    // gaugeFill_; threshold_ keeps the exact account, 201000 - 40200 = 160800 after level 402.
    if (nextExp_ <= 0) {
        const int old = level_;
        ++level_;
        if (auto it = labels_.find(BattleResultScreen::kNumberLabelLevel); it != labels_.end() && it->second) {
            it->second->setNum(level_);
        }
        threshold_ -= levelNeed(old);
        nextExp_ = levelNeed(level_);
        gaugeFill_ = 0;
    }
    // The last frame takes its values from threshold_, which removes the rounding of the steps
    // before. The gauge and label below are still drawn once more.
    if (expAdd_ == 0) {
        nextExp_ = levelNeed(level_) - threshold_;
        gaugeFill_ = threshold_;
        getScene()->setSceneStateFunc(&NumberAdd::value);
    }
    cutGauge();
    if (auto it = labels_.find(BattleResultScreen::kNumberLabelNextExp); it != labels_.end() && it->second) {
        it->second->setNum(nextExp_);
    }
}

void NumberAdd::cutGauge() {
    engine::Sprite* gauge = getScene()->getExpGaugeSprite();
    const int need = levelNeed(level_);
    if (!gauge || need <= 0) return;
    const float rate = std::clamp(static_cast<float>(gaugeFill_) / need, 0.0f, 1.0f);
    engine::Rect rect = gauge->textureRect();
    const engine::Size full = getScene()->getExpGaugeSpriteSize();
    // The width is cut from the stored full size; cutting the current rectangle would shrink it
    // further each frame. A fill of 20100 out of 40200 shows half.
    rect.size.width = full.width * rate;
    gauge->setTextureRect(rect);
}

void NumberAdd::value() {
    BattleResultScreen* scene = getScene();
    scene->clearSceneStateFunc();
    scene->clearTouchHandler();
    engine::Sprite* stamp = scene->getValueSprite();
    if (!stamp) return callbackValue();
    stamp->setVisible(true);
    stamp->setOpacity(0);
    stamp->runAction(engine::Series::create(
        {engine::Fade::in(kStampFadeTime), engine::Invoke::create([this] { callbackValue(); })}));
}

void NumberAdd::callbackValue() { getScene()->setSceneStateFunc(&NumberAdd::end); }

void NumberAdd::end() {
    BattleResultScreen* scene = getScene();
    scene->clearSceneStateFunc();
    engine::Sprite* frame = scene->getFrameSprite();
    if (!frame) return callbackEnd();
    // The frame leaves by its own height, and GetItem::start brings it back up.
    frame->runAction(engine::Series::create({engine::Move::by(kFrameMoveTime, {0, -frame->contentSize().height}),
                                             engine::Invoke::create([this] { callbackEnd(); })}));
}

void NumberAdd::callbackEnd() {
    // The state number and step change together, because the step is called on the object stored
    // under that number.
    getScene()->setSceneStateFuncWithSceneState(BattleResultScreen::kSceneStateGetItem, &GetItem::start);
}

}  // namespace BattleResultSceneState
