/*
 * Answers questions about the recent results by splitting their joined text anew on each call, so
 * no sum or list has to be kept in step with the record.
 */
#include "data/user/UserMatchValueEx.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "data/master/RowReader.h"
#include "lib/StrUtils.h"

int UserMatchValueEx::getLatestWinCnt() const {
    int64_t sum = 0;
    for (const std::string& piece : qfn::StrUtils::split(getLatestWinData(), ":")) {
        sum += RowReader::toDecimal(piece).value_or(0);
    }
    // Far more pieces than an arena keeps could pass int's range.
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

std::optional<bool> UserMatchValueEx::getPromotionBattleWon(int battle, int max) const {
    const std::vector<std::string> entries = qfn::StrUtils::split(getLatestWinData(), ":");
    // For "1:0:1:1", a series of 3 and battle 1 this is 4 - 3 + 1 - 1 = 1, the "0", a loss; battle
    // 3 gives 3, the last entry. Fewer entries than battles make it negative for the first ones.
    const int64_t at = static_cast<int64_t>(entries.size()) - max + battle - 1;
    if (at < 0 || at >= static_cast<int64_t>(entries.size())) return std::nullopt;
    return std::atoi(entries[static_cast<size_t>(at)].c_str()) != 0;
}
