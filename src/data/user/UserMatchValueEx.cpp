#include "data/user/UserMatchValueEx.h"

#include <cstdint>
#include <limits>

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
