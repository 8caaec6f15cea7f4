#include "battle/rules/BattleArithmetic.h"

int BattleArithmetic::percentOf(int value, int percent) {
    // |INT_MIN x INT_MIN| is 2^62: the product always fits.
    return clampToInt(static_cast<int64_t>(value) * percent / 100);
}

int BattleArithmetic::perMilleFloor(int value, int perMille) {
    const int64_t product = static_cast<int64_t>(value) * perMille;
    int64_t quotient = product / 1000;
    if (product % 1000 != 0 && product < 0) --quotient;
    return clampToInt(quotient);
}
