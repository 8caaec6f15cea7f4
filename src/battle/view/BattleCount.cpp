/*
 * Shows a wave number and total in a label that init() attaches to the icon; later updates write
 * straight to that label, so they need a successful init().
 */
#include "battle/view/BattleCount.h"

#include <fmt/format.h>

#include "ui/LabelEx.h"

BattleCount* BattleCount::create(int waveTotal) { return engine::createObject<BattleCount>(waveTotal); }

BattleCount::~BattleCount() = default;

LabelEx* BattleCount::addCounterLabel(engine::Sprite* icon) {
    LabelEx* label = LabelEx::create("", 2);
    if (!label) return nullptr;
    label->setAnchor({0, 0.5f});
    label->setPosition(icon->contentSize().width + kLabelGap, icon->contentSize().height / 2);
    icon->addChild(label);
    return label;
}

bool BattleCount::init(int waveTotal) {
    if (!initWithFile(kImage)) return false;
    // The label is placed from the icon's content size, so the picture must be loaded first.
    label_ = addCounterLabel(this);
    if (!label_) return false;
    waveTotal_ = waveTotal;
    // Reads waveTotal_, so that is set before: a total of 5 gives "1/5".
    setNum(1);
    return true;
}

void BattleCount::setNum(int wave) { setString(wave, waveTotal_); }

void BattleCount::setString(int wave, int total) { label_->setText(fmt::format("{}/{}", wave, total)); }
