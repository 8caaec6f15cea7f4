/*
 * Narrows BattleLWFBase to a movie played from its first frame.
 */
#include "battle/view/BossBattleLWFBase.h"

bool BossBattleLWFBase::init(const std::string& path, const std::string& endEvent) {
    if (!BattleLWFBase::init(path, 2)) return false;
    if (!endEvent.empty()) {
        // Goes through the virtual two-argument eventEnd(), so a subclass can override the end
        // step.
        addEventHandler(endEvent, [this](lwf::Movie* movie, lwf::Button* button) { eventEnd(movie, button); });
    }
    return true;
}

void BossBattleLWFBase::start(Callback callback) { BattleLWFBase::start("", std::move(callback)); }

void BossBattleLWFBase::eventEnd(lwf::Movie*, lwf::Button*) { BattleLWFBase::eventEnd(); }
