/*
 * Holds a turn counter and a clock as children, both hidden until a view call shows its own and
 * hides the other. The view calls use both children without a check, so init must have succeeded
 * first.
 */
#include "battle/view/LimitNumber.h"

#include "battle/view/LimitTimeNumber.h"
#include "battle/view/LimitTurnNumber.h"

LimitNumber* LimitNumber::create() { return engine::createObject<LimitNumber>(); }

LimitNumber::~LimitNumber() = default;

bool LimitNumber::init() {
    if (!engine::Node::init()) return false;
    turn_ = LimitTurnNumber::create();
    time_ = LimitTimeNumber::create();
    if (!turn_ || !time_) return false;
    turn_->setVisible(false);
    time_->setVisible(false);
    addChild(turn_);
    addChild(time_);
    return true;
}

void LimitNumber::viewTurnNum(int turns) {
    time_->setVisible(false);
    turn_->setVisible(true);
    turn_->setNumber(turns);
}

void LimitNumber::viewTimeNum(int seconds) {
    turn_->setVisible(false);
    time_->setVisible(true);
    time_->setNumber(seconds);
}
