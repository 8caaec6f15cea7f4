/*
 * Registers the end events of both entry labels up front, because the turn number chooses the
 * label only at start.
 */
#include "battle/view/IntrusionEncountLWF.h"

IntrusionEncountLWF* IntrusionEncountLWF::create() { return engine::createObject<IntrusionEncountLWF>(); }

IntrusionEncountLWF::~IntrusionEncountLWF() = default;

bool IntrusionEncountLWF::init() { return EncountLWFBase::init(kPath, {"start_end", "start1_end"}); }

void IntrusionEncountLWF::start(Callback callback, unsigned turnNumber, int) {
    startWithTurnNumber(std::move(callback), turnNumber, "start1", "start");
}
