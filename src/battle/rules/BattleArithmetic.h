#pragma once

#include <cstdint>
#include <limits>

// The one way the battle rules do their sums. Stats, HP and gauges reach values (boss HP in the
// hundreds of thousands, stacked equipment bonuses) where 32-bit products and float quotients
// break, so every product is taken in 64 bits, every floating-point step in double, and every
// stored result is clamped to the int range. A percent of a whole is computed multiplication
// first (part x 100 / whole), so a ratio that is exact in decimals stays exact: 59 of 200 HP is
// 29.5 %, never 29.499998.
class BattleArithmetic {
public:
    // The value within the int range. Here, not in the source file: every stat a combatant is
    // asked for ends in one.
    static int clampToInt(int64_t value) {
        constexpr int64_t kIntMin = std::numeric_limits<int>::min();
        constexpr int64_t kIntMax = std::numeric_limits<int>::max();
        return static_cast<int>(value < kIntMin ? kIntMin : value > kIntMax ? kIntMax : value);
    }
    // a + b, stopping at the ends of the int range.
    static int add(int a, int b) { return clampToInt(static_cast<int64_t>(a) + b); }
    // Truncated toward zero, within the int range; NaN reads 0.
    static int truncToInt(double value);
    // Rounded half away from zero (2.5 gives 3, -2.5 gives -3), within the int range; NaN reads 0.
    static int roundToInt(double value);
    // int(value x percent / 100): truncated toward zero, exact for every pair of ints.
    static int percentOf(int value, int percent);
    // floor(value x perMille / 1000), exact for every pair of ints.
    static int perMilleFloor(int value, int perMille);
    // part / whole x 100 as the rules compare it with their bands; 0 when the whole is below 1.
    static double percent(int part, int whole) {
        if (whole < 1) return 0.0;
        return static_cast<double>(part) * 100.0 / static_cast<double>(whole);
    }
};
