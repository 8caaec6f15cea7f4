#pragma once

#include <mutex>
#include <optional>
#include <string>

// The server's clock: the machine's, unless a day was set (`game_server --today YYYY-MM-DD`, or
// the control request for tests), in which case the time of day still runs but the date is that
// day's; or a moment ("YYYY-MM-DD HH:MM:SS"), from which the clock runs on (the tests of what turns
// at 05:00). Everything the server decides by date reads it: the login bonus, action-point recovery,
// campaign and event periods, and the dates rows carry. Dates are local time, as the game reads
// them; the game's day begins at 05:00.
class ServerClock {
public:
    // The one clock of the server process.
    static ServerClock& shared();

    // Sets the day ("YYYY-MM-DD") or the moment ("YYYY-MM-DD HH:MM:SS"); "" goes back to the
    // machine's time. False for a text that is neither (the clock is unchanged).
    bool setToday(const std::string& day);

    // Unix seconds now.
    long long now() const;
    // "Y-m-d H:i:s" of now, or of a time.
    std::string nowText() const { return dateTimeText(now()); }
    static std::string dateTimeText(long long seconds);
    // "Y-m-d" of the game day now (the date five hours back), or of a time.
    std::string gameDay() const { return gameDayOf(now()); }
    static std::string gameDayOf(long long seconds);
    // Unix seconds of a "Y-m-d H:i:s" (or "Y-m-d") text in local time; nothing for anything else.
    static std::optional<long long> parse(const std::string& text);
    // The same for the dates of tables ("Y-m-d H:i:s" or "YmdHis"); 0 for an empty text or none.
    static long long dateOf(const std::string& text);
    // Days from one "Y-m-d" to another (negative when the second is earlier); nothing when either is
    // no date.
    static std::optional<long long> daysBetween(const std::string& from, const std::string& to);
    // The days of the month of a "Y-m-d" (0 for no date).
    static int daysInMonth(const std::string& day);
    // Whether a period holds now: both bounds 0 or less (or empty) always hold, else start <= now < end.
    bool within(long long start, long long end) const;

    static constexpr long long kDayStartSeconds = 5 * 3600;

private:
    mutable std::mutex mutex_;
    long long offset_ = 0;  // seconds added to the machine's time
};
