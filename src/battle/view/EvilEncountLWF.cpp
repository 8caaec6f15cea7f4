/*
 * Registers an end event for each of the two entry labels, since the turn number given to start
 * decides between them.
 */
#include "battle/view/EvilEncountLWF.h"

EvilEncountLWF* EvilEncountLWF::create() { return engine::createObject<EvilEncountLWF>(); }

EvilEncountLWF::~EvilEncountLWF() = default;

bool EvilEncountLWF::init() { return EncountLWFBase::init(kPath, {"start_end", "start1_end"}); }

void EvilEncountLWF::start(Callback callback, unsigned turnNumber, int) {
    startWithTurnNumber(std::move(callback), turnNumber, "start1", "start");
}
