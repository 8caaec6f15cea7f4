#include "lib/DateTime.h"

#include <sys/time.h>

#include <regex>

#include <fmt/format.h>

namespace qfn {

namespace {

const std::regex& fourteenDigits() {
    static const std::regex pattern("([0-9]{4})([0-9]{2})([0-9]{2})([0-9]{2})([0-9]{2})([0-9]{2})");
    return pattern;
}

const std::regex& separatedForm() {
    static const std::regex pattern(
        "([0-9]{4})[/-]([0-9]{2})[/-]([0-9]{2}) ([0-9]{2})[:.]([0-9]{2})[:.]([0-9]{2})");
    return pattern;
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
    std::smatch m;
    if (!std::regex_match(text, m, fourteenDigits()) && !std::regex_match(text, m, separatedForm())) {
        return -1;
    }
    std::tm tm{};
    tm.tm_year = std::stoi(m[1].str()) - 1900;
    tm.tm_mon = std::stoi(m[2].str()) - 1;
    tm.tm_mday = std::stoi(m[3].str());
    tm.tm_hour = std::stoi(m[4].str());
    tm.tm_min = std::stoi(m[5].str());
    tm.tm_sec = std::stoi(m[6].str());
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
