/*
 * Loads the boss arrival movie with the end events of both its labels; start gives the base the
 * label for each case.
 */
#include "battle/view/BossEncountLWF.h"

BossEncountLWF* BossEncountLWF::create() { return engine::createObject<BossEncountLWF>(); }

BossEncountLWF::~BossEncountLWF() = default;

bool BossEncountLWF::init() { return EncountLWFBase::init(kPath, {"start0_end", "start1_end"}); }

void BossEncountLWF::start(Callback callback, unsigned turnNumber, int) {
    startWithTurnNumber(std::move(callback), turnNumber, "start1", "start0");
}
