#include "lib/DateTime.h"

#include <sys/time.h>

#include <fmt/format.h>

namespace qfn {

namespace {

// The number written by the `count` ASCII digits at `at`; false when one is not a digit.
bool digitsAt(const std::string& text, size_t at, size_t count, int& number) {
    number = 0;
    for (size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        number = number * 10 + (c - '0');
    }
    return true;
}

std::string weekdayName(const std::tm& tm, const char* conversion) {
    char buffer[64];
    size_t n = std::strftime(buffer, sizeof buffer, conversion, &tm);
    return std::string(buffer, n);
}

}  // namespace

double DateTime::currentTimeMillis() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return double(tv.tv_sec) * 1000.0 + double(tv.tv_usec) / 1000.0;
}

std::string DateTime::format(const std::string& pattern, time_t unixTime) {
    std::tm tm{};
    localtime_r(&unixTime, &tm);
    const int year = tm.tm_year + 1900;
    std::string out;
    out.reserve(pattern.size() * 2);
    for (char c : pattern) {
        switch (c) {
            case 'Y': out += fmt::format("{:04d}", year); break;
            case 'y': out += fmt::format("{:02d}", year % 100); break;
            case 'm': out += fmt::format("{:02d}", tm.tm_mon + 1); break;
            case 'n': out += fmt::format("{}", tm.tm_mon + 1); break;
            case 'd': out += fmt::format("{:02d}", tm.tm_mday); break;
            case 'j': out += fmt::format("{}", tm.tm_mday); break;
            case 'H': out += fmt::format("{:02d}", tm.tm_hour); break;
            case 'G': out += fmt::format("{}", tm.tm_hour); break;
            case 'h': out += fmt::format("{:02d}", tm.tm_hour % 12); break;
            case 'g': out += fmt::format("{}", tm.tm_hour % 12); break;
            case 'i': out += fmt::format("{:02d}", tm.tm_min); break;
            case 's': out += fmt::format("{:02d}", tm.tm_sec); break;
            case 'w': out += fmt::format("{}", tm.tm_wday); break;
            case 'D': out += weekdayName(tm, "%a"); break;
            case 'l': out += weekdayName(tm, "%A"); break;
            default: out.push_back(c); break;
        }
    }
    return out;
}

time_t DateTime::toUnixTime(const std::string& text) {
    // Read by position rather than by a regular expression: every row with a date reads it here
    // while the tables load, and a regular expression costs far more than the date.
    // "YYYYMMDDhhmmss" puts each field at once after the last; "YYYY-MM-DD hh:mm:ss" one
    // separator further on each time.
    bool separated = false;
    if (text.size() == 19) {
        separated = (text[4] == '-' || text[4] == '/') && (text[7] == '-' || text[7] == '/') && text[10] == ' ' &&
                    (text[13] == ':' || text[13] == '.') && (text[16] == ':' || text[16] == '.');
        if (!separated) return -1;
    } else if (text.size() != 14) {
        return -1;
    }
    const size_t step = separated ? 1 : 0;
    int fields[6];
    size_t at = 0;
    for (int i = 0; i < 6; ++i) {
        const size_t count = i == 0 ? 4 : 2;
        if (!digitsAt(text, at, count, fields[i])) return -1;
        at += count + step;
    }
    std::tm tm{};
    tm.tm_year = fields[0] - 1900;
    tm.tm_mon = fields[1] - 1;
    tm.tm_mday = fields[2];
    tm.tm_hour = fields[3];
    tm.tm_min = fields[4];
    tm.tm_sec = fields[5];
    tm.tm_isdst = 0;
    return mktime(&tm);
}

int DateTime::calculateNumberOfMonthDays() {
    time_t now = time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    const int year = tm.tm_year + 1900;
    switch (tm.tm_mon + 1) {
        case 4: case 6: case 9: case 11: return 30;
        case 2: return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 29 : 28;
        default: return 31;
    }
}

}  // namespace qfn
