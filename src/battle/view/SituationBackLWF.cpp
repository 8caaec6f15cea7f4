/*
 * Plays the back movie from its tunnel label with an empty callback, after init has registered the
 * movie's end event.
 */
#include "battle/view/SituationBackLWF.h"

SituationBackLWF* SituationBackLWF::create() { return engine::createObject<SituationBackLWF>(); }

SituationBackLWF::~SituationBackLWF() = default;

bool SituationBackLWF::init() {
    if (!BattleLWFBase::init(kPath, 0)) return false;
    addEndEvent("tunel_end");
    return true;
}

void SituationBackLWF::start() { BattleLWFBase::start("tunnel", {}); }
