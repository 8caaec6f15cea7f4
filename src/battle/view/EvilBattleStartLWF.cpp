/*
 * Hands the base a single movie path and the event that marks its end.
 */
#include "battle/view/EvilBattleStartLWF.h"

EvilBattleStartLWF* EvilBattleStartLWF::create() { return engine::createObject<EvilBattleStartLWF>(); }

EvilBattleStartLWF::~EvilBattleStartLWF() = default;

bool EvilBattleStartLWF::init() { return BossBattleLWFBase::init(kPath, kEndEvent); }
