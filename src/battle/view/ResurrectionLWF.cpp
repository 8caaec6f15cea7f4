/*
 * Plays one resurrection movie from either of two labels, start1 for startDefault and start0 for
 * startShop, after init has registered an end event for each variant so that both share one loaded
 * movie.
 */
#include "battle/view/ResurrectionLWF.h"

ResurrectionLWF* ResurrectionLWF::create() { return engine::createObject<ResurrectionLWF>(); }

ResurrectionLWF::~ResurrectionLWF() = default;

bool ResurrectionLWF::init() {
    if (!BattleLWFBase::init(kPath, 2)) return false;
    addEndEvent("end0_end");
    addEndEvent("end1_end");
    return true;
}

void ResurrectionLWF::startDefault(Callback callback) { start("start1", std::move(callback)); }
void ResurrectionLWF::startShop(Callback callback) { start("start0", std::move(callback)); }
void ResurrectionLWF::start(const std::string& label, Callback callback) { BattleLWFBase::start(label, std::move(callback)); }
