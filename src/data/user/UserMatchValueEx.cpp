#include "data/user/UserMatchValueEx.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "lib/StrUtils.h"

namespace {

// The piece as a decimal integer, or 0 when it is anything else (or beyond int's range).
int64_t decimalOrZero(const std::string& piece) {
    int value = 0;
    const char* end = piece.data() + piece.size();
    auto [stop, error] = std::from_chars(piece.data(), end, value);
    return error == std::errc() && stop == end ? value : 0;
}

}  // namespace

int UserMatchValueEx::getLatestWinCnt() const {
    int64_t sum = 0;
    for (const std::string& piece : qfn::StrUtils::split(getLatestWinData(), ":")) sum += decimalOrZero(piece);
    // Far more pieces than an arena keeps could pass int's range.
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}
