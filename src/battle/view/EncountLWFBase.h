#pragma once

#include <string>
#include <vector>

#include "battle/view/BattleLWFBase.h"

// The base of the banners that announce a boss: one movie stopped at frame 2 whose variants
// (labels) the members choose from the turn limit of a speed challenge and the boss character.
class EncountLWFBase : public BattleLWFBase {
public:
    // The movies of the speed challenge's turn digits.
    static constexpr const char* kTensMovie = "dig_ten_mc";
    static constexpr const char* kOnesMovie = "dig_one_mc";
    // The turn limits the banners show in digits.
    static constexpr unsigned kTurnShownMin = 1;
    static constexpr unsigned kTurnShownMax = 99;

    // Every event of the list ends the banner.
    bool init(const std::string& path, const std::vector<std::string>& endEvents);
    using BattleLWFBase::init;

    // The base plays the whole movie; the members pick their variant.
    virtual void start(Callback callback, unsigned turnNumber, int characterId);
    using BattleLWFBase::start;
    virtual void eventEnd(lwf::Movie* movie, lwf::Button* button);
    using BattleLWFBase::eventEnd;

    // The turn limit in two digits, the tens place empty below 10.
    void setSpeedTurnNum(unsigned number);

protected:
    static bool showsTurnNumber(unsigned turnNumber) {
        return turnNumber >= kTurnShownMin && turnNumber <= kTurnShownMax;
    }
    // The shared variant choice: the label with digits for a turn limit it shows, else the plain one.
    void startWithTurnNumber(Callback callback, unsigned turnNumber, const std::string& withDigits,
                             const std::string& without);
};
