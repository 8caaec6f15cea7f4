/*
 * Loads a fresh movie at each start, so init creates none and the end event, frame rate and digits
 * are set again on every start.
 */
#include "battle/view/TurnCountLWF.h"

TurnCountLWF* TurnCountLWF::create() { return engine::createObject<TurnCountLWF>(); }

TurnCountLWF::~TurnCountLWF() = default;

bool TurnCountLWF::init() { return initWithoutCreate(); }

void TurnCountLWF::start(unsigned turn, Callback callback) {
    createLWFNodeEx(kPath, 0);
    addEndEvent("turn_end");
    // The rate can only be applied once the new movie exists.
    if (frameRate_ != 0) BattleLWFBase::setFrameRate(frameRate_);
    BattleLWFBase::start("", std::move(callback));
    stopTwoDigits(kTensMovie, kOnesMovie, turn);
}

void TurnCountLWF::setFrameRate(int rate) { frameRate_ = rate; }
