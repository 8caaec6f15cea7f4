/*
 * Loads the time limit movie once in init, registers start_end as its end, and lets start play it
 * with an empty label.
 */
#include "battle/view/TimeLimitLWF.h"

TimeLimitLWF* TimeLimitLWF::create() { return engine::createObject<TimeLimitLWF>(); }

TimeLimitLWF::~TimeLimitLWF() = default;

bool TimeLimitLWF::init() {
    if (!BattleLWFBase::init(kPath, 2)) return false;
    addEndEvent("start_end");
    return true;
}

void TimeLimitLWF::start(Callback callback) { BattleLWFBase::start("", std::move(callback)); }
