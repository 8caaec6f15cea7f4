/*
 * Compares time windows with a single clock, now(), and turns times into display text. Since the
 * window checks and the remaining time all go through now(), setting fixedNow_ moves them
 * together.
 */
#include "data/master/GameUtils.h"

#include <algorithm>
#include <ctime>

#include "lib/DateTime.h"

long GameUtils::fixedNow_ = 0;

long GameUtils::now() {
    if (fixedNow_ != 0) return fixedNow_;
    // Through the text form, as every other date of the game is read.
    return static_cast<long>(qfn::DateTime::toUnixTime(qfn::DateTime::format("YmdHis", std::time(nullptr))));
}

bool GameUtils::checkDate(long start, long end) {
    // With just the end set, the window is open until that moment, as any current time passes the
    // start test.
    if (start <= 0 && end <= 0) return true;
    const long current = now();
    return start <= current && current < end;
}

bool GameUtils::checkPrevDate(long time) { return time != 0 && now() < time; }

bool GameUtils::checkAfterDate(long time, long span) { return time != 0 && now() >= time + span; }

bool GameUtils::checkWeek(const std::vector<int>& weekdays) {
    if (weekdays.empty()) return true;
    const int today = std::atoi(qfn::DateTime::format("w", static_cast<time_t>(now())).c_str());
    return std::find(weekdays.begin(), weekdays.end(), today) != weekdays.end();
}

std::string GameUtils::convertViewDate(long time) {
    return qfn::DateTime::format("Y-m-d H:i:s", static_cast<time_t>(time));
}

std::pair<int, std::string> GameUtils::getViewEndDate(long endTime) {
    // Division drops the remainder: 90 seconds left gives minute "1", 7200 gives hour "2" and
    // 86400 gives day "1". Past times keep their sign, so -90 gives minute "-1".
    const long left = endTime - now();
    if (left >= 86400) return {kViewUnitDay, std::to_string(left / 86400)};
    if (left > -3600 && left < 3600) {
        if (left > -60 && left < 60) return {kViewUnitSecond, std::to_string(left)};
        return {kViewUnitMinute, std::to_string(left / 60)};
    }
    return {kViewUnitHour, std::to_string(left / 3600)};
}
