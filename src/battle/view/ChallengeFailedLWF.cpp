/*
 * Loads one movie and registers its end event only once the load has succeeded; start passes the
 * callback to the base.
 */
#include "battle/view/ChallengeFailedLWF.h"

ChallengeFailedLWF* ChallengeFailedLWF::create() { return engine::createObject<ChallengeFailedLWF>(); }

ChallengeFailedLWF::~ChallengeFailedLWF() = default;

bool ChallengeFailedLWF::init() {
    if (!BattleLWFBase::init(kPath, 2)) return false;
    addEndEvent("start_end");
    return true;
}

void ChallengeFailedLWF::start(Callback callback) { BattleLWFBase::start("", std::move(callback)); }
