/*
 * Plays one of two labelled words on a single movie, each with its own end event registered in
 * init; neither start passes a callback.
 */
#include "battle/view/DamageLetterLWF.h"

DamageLetterLWF* DamageLetterLWF::create() { return engine::createObject<DamageLetterLWF>(); }

DamageLetterLWF::~DamageLetterLWF() = default;

bool DamageLetterLWF::init() {
    if (!BattleLWFBase::init(kPath, 0)) return false;
    addEndEvent("combo_end");
    addEndEvent("critical_end");
    return true;
}

void DamageLetterLWF::startCombo() { start("combo", {}); }
void DamageLetterLWF::startCritical() { start("critical", {}); }
