/*
 * Computes action points from a status record and a given time without touching the store. The
 * spend path starts from the recovered total, then writes the points, the overflow and the
 * recovery date back into the caller's document.
 */
#include "ActionPoints.h"

#include <algorithm>
#include <cstdlib>

#include "RowJson.h"

namespace {

std::string textOf(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject() || !object.HasMember(key) || !object[key].IsString()) return {};
    return object[key].GetString();
}

}  // namespace

// Only digits count, so "2024-01-02 03:04:05" and "20240102030405" read alike.
std::time_t ActionPoints::unixTimeOf(const std::string& date) {
    std::string digits;
    for (char c : date) {
        if (c >= '0' && c <= '9') digits += c;
    }
    if (digits.size() != 14) return 0;
    std::tm tm{};
    // The tm fields count years from 1900 and months from 0.
    tm.tm_year = std::atoi(digits.substr(0, 4).c_str()) - 1900;
    tm.tm_mon = std::atoi(digits.substr(4, 2).c_str()) - 1;
    tm.tm_mday = std::atoi(digits.substr(6, 2).c_str());
    tm.tm_hour = std::atoi(digits.substr(8, 2).c_str());
    tm.tm_min = std::atoi(digits.substr(10, 2).c_str());
    tm.tm_sec = std::atoi(digits.substr(12, 2).c_str());
    return timegm(&tm);
}

std::string ActionPoints::dateOf(std::time_t time) {
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

long long ActionPoints::current(const rapidjson::Value& status, std::time_t now) {
    const long long held = RowJson::numberOf(status, "actpt") + RowJson::numberOf(status, "actpt_over");
    const long long maximum = RowJson::numberOf(status, "actpt_max");
    if (held >= maximum) return held;
    const std::time_t since = unixTimeOf(textOf(status, "actpt_rec_date"));
    if (since <= 0 || now <= since) return held;
    // With 10 held of 12, 600 seconds are 3 periods, but the result stops at 12.
    return std::min(maximum, held + static_cast<long long>((now - since) / kPeriodSeconds));
}

bool ActionPoints::spend(rapidjson::Document& status, long long cost, std::time_t now) {
    const long long held = current(status, now);
    if (cost < 0 || held < cost) return false;
    const long long maximum = RowJson::numberOf(status, "actpt_max");
    const long long left = held - cost;
    std::time_t recovery = now;
    if (held < maximum) {
        const std::time_t since = unixTimeOf(textOf(status, "actpt_rec_date"));
        // The remainder is kept: after 400 seconds the new date lies 40 before now, so the next
        // point is 140 seconds away.
        if (since > 0 && since < now) recovery = now - (now - since) % kPeriodSeconds;
    }
    // What is left splits at the maximum: 130 left with a maximum of 100 is stored as 100 and 30
    // over.
    RowJson::setNumber(status, "actpt", std::min(left, maximum));
    RowJson::setNumber(status, "actpt_over", std::max(0LL, left - maximum));
    RowJson::setMember(status, "actpt_rec_date", rapidjson::Value(dateOf(recovery).c_str(), status.GetAllocator()));
    return true;
}
