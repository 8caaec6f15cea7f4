/*
 * Keeps one offset in seconds and adds it to the machine's time, so moving the clock means
 * changing a number while time runs on. setToday writes the offset and now reads it, both under
 * the mutex. The conversions between text and seconds are static and take no lock, which lets
 * setToday call parse while it holds the mutex.
 */
#include "ServerClock.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

ServerClock& ServerClock::shared() {
    static ServerClock clock;
    return clock;
}

namespace {

long long machineNow() { return static_cast<long long>(std::time(nullptr)); }

// Local midnight of the day holding a time.
long long midnightOf(long long seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    parts.tm_hour = 0;
    parts.tm_min = 0;
    parts.tm_sec = 0;
    // Midnight may lie on the other side of a change of summer time, so mktime works the flag out
    // anew.
    parts.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&parts));
}

}  // namespace

bool ServerClock::setToday(const std::string& day) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (day.empty()) {
        offset_ = 0;
        return true;
    }
    const std::optional<long long> at = parse(day);
    if (!at) return false;
    const long long machine = machineNow();
    // A bare day moves the clock by the gap between two midnights: at 14:00 on 10 March,
    // "2024-03-01" gives nine days back, still 14:00. A moment is taken to the second.
    offset_ = day.size() == 10 ? *at - midnightOf(machine) : *at - machine;
    return true;
}

long long ServerClock::now() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return machineNow() + offset_;
}

std::string ServerClock::dateTimeText(long long seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// 04:59 on the 2nd becomes 23:59 on the 1st; 05:00 becomes 00:00 on the 2nd.
std::string ServerClock::gameDayOf(long long seconds) { return dateTimeText(seconds - kDayStartSeconds).substr(0, 10); }

std::optional<long long> ServerClock::parse(const std::string& text) {
    std::tm parts{};
    char rest = 0;
    int fields = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                             &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &rest);
    // The seventh field is filled only by text after the seconds, so 7 means trailing characters.
    // Five, as in "2024-03-10 12:30", is refused too.
    if (fields != 6 && fields != 3) return std::nullopt;
    if (fields == 3 && text.size() != 10) return std::nullopt;
    if (parts.tm_mon < 1 || parts.tm_mon > 12 || parts.tm_mday < 1 || parts.tm_mday > 31 || parts.tm_hour > 23 ||
        parts.tm_min > 59 || parts.tm_sec > 60) {
        return std::nullopt;
    }
    const int day = parts.tm_mday;
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    parts.tm_isdst = -1;
    const std::time_t t = std::mktime(&parts);
    // mktime moves 31 April to 1 May: such a text is no date.
    if (t == static_cast<std::time_t>(-1) || parts.tm_mday != day) return std::nullopt;
    return static_cast<long long>(t);
}

long long ServerClock::dateOf(const std::string& text) {
    if (text.size() == 14 && text.find_first_not_of("0123456789") == std::string::npos) {
        const std::string dashed = text.substr(0, 4) + "-" + text.substr(4, 2) + "-" + text.substr(6, 2) + " " +
                                   text.substr(8, 2) + ":" + text.substr(10, 2) + ":" + text.substr(12, 2);
        return parse(dashed).value_or(0);
    }
    return parse(text).value_or(0);
}

// Only the first ten characters count, so times of day are ignored. A 23-hour day is 82800 / 86400
// = 0.96 and still counts as 1.
std::optional<long long> ServerClock::daysBetween(const std::string& from, const std::string& to) {
    const std::optional<long long> a = from.size() >= 10 ? parse(from.substr(0, 10)) : std::nullopt;
    const std::optional<long long> b = to.size() >= 10 ? parse(to.substr(0, 10)) : std::nullopt;
    if (!a || !b) return std::nullopt;
    // Rounded, so that a change of summer time between the two midnights does not move a day.
    return std::llround(static_cast<double>(*b - *a) / 86400.0);
}

int ServerClock::daysInMonth(const std::string& day) {
    if (day.size() < 10 || !parse(day.substr(0, 10))) return 0;
    const int year = std::atoi(day.substr(0, 4).c_str());
    const int month = std::atoi(day.substr(5, 2).c_str());
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool ServerClock::within(long long start, long long end) const {
    // Only a pair of empty bounds is always open; a start of 0 with a real end still closes at
    // that end.
    if (start <= 0 && end <= 0) return true;
    const long long at = now();
    return start <= at && at < end;
}
