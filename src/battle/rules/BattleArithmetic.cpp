/*
 * Converts and scales numbers for the battle rules without leaving the int range. Doubles pass
 * through truncToInt, and integer ratios are multiplied in 64 bits before they are divided and
 * clamped.
 */
#include "battle/rules/BattleArithmetic.h"

#include <cmath>
#include <limits>

namespace {

constexpr int64_t kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kIntMax = std::numeric_limits<int>::max();

}  // namespace

int BattleArithmetic::truncToInt(double value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it, as it
    // is for values out of range.
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(kIntMin)) return static_cast<int>(kIntMin);
    if (value >= static_cast<double>(kIntMax)) return static_cast<int>(kIntMax);
    return static_cast<int>(value);
}

int BattleArithmetic::roundToInt(double value) { return truncToInt(std::round(value)); }

int BattleArithmetic::percentOf(int value, int percent) {
    // |INT_MIN x INT_MIN| is 2^62: the product always fits.
    return clampToInt(static_cast<int64_t>(value) * percent / 100);
}

int BattleArithmetic::perMilleFloor(int value, int perMille) {
    const int64_t product = static_cast<int64_t>(value) * perMille;
    int64_t quotient = product / 1000;
    // Integer division truncates toward zero, so a negative result with a remainder needs one step
    // down: -7 x 150 is -1050, which divides to -1 and becomes -2.
    if (product % 1000 != 0 && product < 0) --quotient;
    return clampToInt(quotient);
}
