#pragma once

#include <ctime>
#include <string>

namespace qfn {

// Dates in the device's local time zone, written with PHP-style pattern letters.
class DateTime {
public:
    // Milliseconds since the Unix epoch, with the clock's microseconds.
    static double currentTimeMillis();

    // Pattern letters: Y y m n d j H G h g i s w D l (h and g count noon and midnight as 0);
    // every other character is copied as it is.
    static std::string format(const std::string& pattern, time_t unixTime);

    // Reads "YYYYMMDDhhmmss" or "YYYY-MM-DD hh:mm:ss" (date parts joined by "-" or "/", time
    // parts by ":" or ".") as local time; -1 for any other text.
    static time_t toUnixTime(const std::string& text);

    // Days of the current local month.
    static int calculateNumberOfMonthDays();
};

}  // namespace qfn
