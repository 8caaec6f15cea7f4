#pragma once

#include <string>
#include <utility>
#include <vector>

// Time windows of campaigns, events and rule tables against the device's local clock, and the
// texts that show times. Times are Unix seconds; 0 or less means "not set" where said.
class GameUtils {
public:
    // Unit codes of getViewEndDate.
    static constexpr int kViewUnitDay = 0;
    static constexpr int kViewUnitHour = 1;
    static constexpr int kViewUnitMinute = 2;
    static constexpr int kViewUnitSecond = 3;

    // Open when both bounds are 0 or less; otherwise start <= now < end.
    static bool checkDate(long start, long end);
    // False for 0; otherwise now < time.
    static bool checkPrevDate(long time);
    // False for 0; otherwise now >= time + span.
    static bool checkAfterDate(long time, long span);
    // True for an empty list; weekdays as 0 Sunday to 6 Saturday.
    static bool checkWeek(const std::vector<int>& weekdays);
    // "Y-m-d H:i:s" in local time.
    static std::string convertViewDate(long time);
    // The time left until endTime as a unit code and a count.
    static std::pair<int, std::string> getViewEndDate(long endTime);

    // The present moment: the local wall clock in whole seconds, or the fixed time set for a
    // replay or a test (0 clears it).
    static long now();
    static void setFixedNow(long time) { fixedNow_ = time; }

private:
    static long fixedNow_;
};
