/*
 * Plays an avatar movie with a text label over it, timed by two movie events. play() starts the
 * movie with the label transparent, "letter_in" fades the label in, and "start_end" fades it out
 * and posts the end step.
 */
#include "battle/view/BattleMoveCutinLWF.h"

#include "engine/Fade.h"
#include "engine/MainThread.h"
#include "engine/Series.h"
#include "engine/Visibility.h"
#include "ui/LabelEx.h"

BattleMoveCutinLWF* BattleMoveCutinLWF::create() { return engine::createObject<BattleMoveCutinLWF>(); }

BattleMoveCutinLWF::~BattleMoveCutinLWF() = default;

bool BattleMoveCutinLWF::init() {
    if (!BattleLWFBase::init(kPath, 0)) return false;
    LWFNodeEx::replaceAvatar(getLWFNode());
    addEventHandler("letter_in", [this](lwf::Movie*, lwf::Button*) { letterIn(); });
    addEventHandler("start_end", [this](lwf::Movie*, lwf::Button*) { cutinEnd(); });
    label_ = LabelEx::create("name", 2);
    if (!label_) return false;
    label_->setFontSize(kFontSize);
    label_->setAnchor({0.5f, 0.0f});
    // Measured from the node's origin at the movie's middle: a height of 200 puts the label at
    // -100 + 32 = -68.
    const float height = getLWFNode() ? getLWFNode()->getLwfContentSize().height : 0.0f;
    label_->setPosition(0, -0.5f * height + kLabelBottom);
    label_->setVisible(false);
    addChild(label_, 1);
    return true;
}

void BattleMoveCutinLWF::play(Callback callback) {
    label_->setText(kText);
    // Opacity has to be 0 before letterIn() makes the label visible, or the text would appear at
    // once instead of fading in.
    label_->setOpacity(0);
    BattleLWFBase::start("", std::move(callback));
}

void BattleMoveCutinLWF::letterIn() {
    label_->setVisible(true);
    label_->runAction(engine::Fade::in(kFadeTime));
}

void BattleMoveCutinLWF::cutinEnd() {
    label_->runAction(engine::Series::create({engine::Fade::out(kFadeTime), engine::Visibility::hide()}));
    // The end step hides the node and may remove it: not inside the movie's own event dispatch.
    engine::Handle<BattleMoveCutinLWF> keep(this);
    // The captured handle keeps the node alive until the posted task has run.
    engine::postToMainThread([keep] { keep->eventEnd(); });
}
