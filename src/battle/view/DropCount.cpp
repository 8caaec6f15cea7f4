/*
 * Puts a counter label on an icon sprite; creation fails when either cannot be made, and setNum
 * needs the label that init adds.
 */
#include "battle/view/DropCount.h"

#include <fmt/format.h>

#include "battle/view/BattleCount.h"
#include "ui/LabelEx.h"

DropCount* DropCount::create() { return engine::createObject<DropCount>(); }

DropCount::~DropCount() = default;

bool DropCount::init() {
    if (!initWithFile(kImage)) return false;
    label_ = BattleCount::addCounterLabel(this);
    if (!label_) return false;
    setNum(0);
    return true;
}

void DropCount::setNum(int count) { label_->setText(fmt::format("×{}", count)); }
