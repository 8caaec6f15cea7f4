#pragma once

#include <string>

#include "battle/view/BattleLWFBase.h"
#include "engine/Geometry.h"

// The damage or heal amount above a combatant, up to five digits.
class DamageNumberLWF : public BattleLWFBase {
public:
    static constexpr const char* kPath = "flash/lwf/battle/damage_test/damage_number.lwf";
    // The largest amount shown.
    static constexpr int kMax = 99999;
    static constexpr int kDigitCount = 5;
    // The digit movies from the ones upward; the ten-thousands carry the word "million".
    static constexpr const char* kDigitMovies[kDigitCount] = {"dig_number_one", "dig_number_ten", "dig_number_hundred",
                                                              "dig_number_thousand", "dig_number_million"};

    static DamageNumberLWF* create();
    bool init() override;
    using BattleLWFBase::init;
    DamageNumberLWF() = default;
    ~DamageNumberLWF() override;

    void startDamage(int value, Callback callback);
    void startHeal(int value, Callback callback);
    // The digits come with the movie's "number_input": the value of the latest start is the one
    // shown. A value above kMax or below 0 leaves the digits as they were.
    void start(const std::string& label, int value, Callback callback);
    using BattleLWFBase::start;

    // The movie's size in design points, fixed when the node was made.
    engine::Size getContentSize() const { return contentSize(); }

private:
    void numberInput(int value);
};
