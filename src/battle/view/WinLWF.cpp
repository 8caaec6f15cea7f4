/*
 * Loads the win movie in init, registers start_end as its end, and plays it from start with an
 * empty label.
 */
#include "battle/view/WinLWF.h"

WinLWF* WinLWF::create() { return engine::createObject<WinLWF>(); }

WinLWF::~WinLWF() = default;

bool WinLWF::init() {
    if (!BattleLWFBase::init(kPath, 2)) return false;
    addEndEvent("start_end");
    return true;
}

void WinLWF::start(Callback callback) { BattleLWFBase::start("", std::move(callback)); }
