/*
 * Loads a banner movie, ties a list of its events to the banner's end, and picks between two
 * labels by the turn number.
 */
#include "battle/view/EncountLWFBase.h"

bool EncountLWFBase::init(const std::string& path, const std::vector<std::string>& endEvents) {
    if (!BattleLWFBase::init(path, 2)) return false;
    for (const std::string& name : endEvents) {
        // Goes through the virtual two-argument eventEnd, so a derived banner can override what an
        // end does.
        addEventHandler(name, [this](lwf::Movie* movie, lwf::Button* button) { eventEnd(movie, button); });
    }
    return true;
}

void EncountLWFBase::start(Callback callback, unsigned, int) { BattleLWFBase::start("", std::move(callback)); }

void EncountLWFBase::eventEnd(lwf::Movie*, lwf::Button*) { BattleLWFBase::eventEnd(); }

void EncountLWFBase::setSpeedTurnNum(unsigned number) { stopTwoDigits(kTensMovie, kOnesMovie, number); }

void EncountLWFBase::startWithTurnNumber(Callback callback, unsigned turnNumber, const std::string& withDigits,
                                         const std::string& without) {
    // Turn numbers 1 to 99 take withDigits; 0 or 100 takes the other label and leaves the digit
    // movies untouched.
    if (showsTurnNumber(turnNumber)) {
        BattleLWFBase::start(withDigits, std::move(callback));
        setSpeedTurnNum(turnNumber);
    } else {
        BattleLWFBase::start(without, std::move(callback));
    }
}
