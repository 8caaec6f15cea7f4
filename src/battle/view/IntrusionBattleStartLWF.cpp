/*
 * Leaves the whole course to the base, given the movie's path and its end event.
 */
#include "battle/view/IntrusionBattleStartLWF.h"

IntrusionBattleStartLWF* IntrusionBattleStartLWF::create() { return engine::createObject<IntrusionBattleStartLWF>(); }

IntrusionBattleStartLWF::~IntrusionBattleStartLWF() = default;

bool IntrusionBattleStartLWF::init() { return BossBattleLWFBase::init(kPath, kEndEvent); }
