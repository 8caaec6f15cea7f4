#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "lib/DateTime.h"

using qfn::DateTime;

namespace {

// Japan's zone (no daylight saving), written as a POSIX rule so that no zone database is needed.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        hadTz_ = old != nullptr;
        if (old) oldTz_ = old;
        setenv("TZ", "JST-9", 1);
        tzset();
    }
    void TearDown() override {
        if (hadTz_) {
            setenv("TZ", oldTz_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    // 7 March 2015, 05:04:09 in Japan (a Saturday).
    static constexpr time_t kMorning = 1425672249;
    // 7 March 2015, 12:30:00 in Japan.
    static constexpr time_t kNoon = 1425699000;

private:
    bool hadTz_ = false;
    std::string oldTz_;
};

struct FormatCase {
    std::string pattern;
    time_t time;
    std::string text;
};

class DateTimeFormatTest : public DateTimeTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(DateTimeFormatTest, WritesLetters) {
    EXPECT_EQ(DateTime::format(GetParam().pattern, GetParam().time), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Letters, DateTimeFormatTest, ::testing::Values(
    FormatCase{"Y-m-d H:i:s", 1425672249, "2015-03-07 05:04:09"},
    FormatCase{"n/j g:i", 1425699000, "3/7 0:30"},
    FormatCase{"h:i G", 1425699000, "00:30 12"},
    FormatCase{"y.m.d h g", 1425672249, "15.03.07 05 5"},
    FormatCase{"w", 1425672249, "6"},
    FormatCase{"D l", 1425672249, "Sat Saturday"},
    FormatCase{"Ymd000000", 1425672249, "20150307000000"},
    FormatCase{"[Y]年x", 1425672249, "[2015]年x"},
    // The blacksmith's finishing time: letters among multi-byte text, which is copied as it stands.
    FormatCase{"n月j日 G：i", 1425672249, "3月7日 5：04"},
    FormatCase{"", 1425672249, ""}));

TEST_F(DateTimeTest, MidnightIsZeroOnTheTwelveHourClock) {
    time_t midnight = DateTime::toUnixTime("20150307000000");
    EXPECT_EQ(DateTime::format("g h G H", midnight), "0 00 0 00");
    EXPECT_EQ(DateTime::format("g h", midnight + 13 * 3600), "1 01");
}

TEST_F(DateTimeTest, AllWrittenFormsGiveTheSameTime) {
    for (const char* text : {"20150307050409", "2015-03-07 05:04:09", "2015/03/07 05.04.09",
                             "2015-03-07 05.04:09", "2015/03-07 05:04.09"}) {
        EXPECT_EQ(DateTime::toUnixTime(text), kMorning) << text;
    }
}

TEST_F(DateTimeTest, OtherTextsGiveMinusOne) {
    for (const char* text : {"2015-03-07", "", "2015-03-07 05:04", "2015-03-07T05:04:09",
                             "2015-03-07  05:04:09", "201503070504090", "2015-3-7 5:4:9",
                             " 20150307050409", "2015-03-07 05:04:09 "}) {
        EXPECT_EQ(DateTime::toUnixTime(text), -1) << text;
    }
}

TEST_F(DateTimeTest, FormatAndParseRoundTrip) {
    EXPECT_EQ(DateTime::toUnixTime(DateTime::format("YmdHis", kNoon)), kNoon);
    EXPECT_EQ(DateTime::toUnixTime(DateTime::format("Y-m-d H:i:s", kMorning)), kMorning);
}

// Where the zone keeps daylight saving, a date reads as mktime reads it in standard time, also
// on and around the days the clocks change, and after the zone itself changed.
TEST_F(DateTimeTest, DatesReadAsMktimeReadsThemInAZoneWithDaylightSaving) {
    const time_t japan = DateTime::toUnixTime("20150307050409");
    EXPECT_EQ(japan, kMorning);
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    for (const char* text : {"20150307050409", "20150710120000", "20150328235959", "20150329020000",
                             "20150329023000", "20150329030000", "20150330000000", "20151025015959",
                             "20151025020000", "20151025023000", "20151025030000", "20151026000000",
                             "20160229120000", "20150431120000", "20151231235960"}) {
        std::tm tm{};
        const std::string date = text;
        tm.tm_year = std::stoi(date.substr(0, 4)) - 1900;
        tm.tm_mon = std::stoi(date.substr(4, 2)) - 1;
        tm.tm_mday = std::stoi(date.substr(6, 2));
        tm.tm_hour = std::stoi(date.substr(8, 2));
        tm.tm_min = std::stoi(date.substr(10, 2));
        tm.tm_sec = std::stoi(date.substr(12, 2));
        tm.tm_isdst = 0;
        EXPECT_EQ(DateTime::toUnixTime(text), mktime(&tm)) << text;
    }
}

// The game day starts at 05:00: the clock is taken five hours back before the date is read,
// and the next day starts at that date's midnight plus one day, plus the five hours.
TEST_F(DateTimeTest, GameDayStartsAtFive) {
    const time_t fourFiftyNine = DateTime::toUnixTime("20150307045900");
    const time_t five = DateTime::toUnixTime("20150307050000");
    auto gameDay = [](time_t now) { return DateTime::format("Ymd", now - 18000); };
    auto nextDayStart = [](time_t now) {
        return DateTime::toUnixTime(DateTime::format("Ymd000000", now - 18000)) + 86400 + 18000;
    };
    EXPECT_EQ(gameDay(fourFiftyNine), "20150306");
    EXPECT_EQ(gameDay(five), "20150307");
    EXPECT_EQ(nextDayStart(fourFiftyNine), five);
    EXPECT_EQ(nextDayStart(five), five + 86400);
}

TEST(DateTimeClock, MillisecondsFollowTheSystemClock) {
    const double before = double(time(nullptr)) * 1000.0;
    const double now = DateTime::currentTimeMillis();
    // time() reads the coarse clock, which may still show the last second just after a boundary.
    const double after = double(time(nullptr) + 2) * 1000.0;
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

TEST(DateTimeClock, MonthLengthMatchesTheCalendar) {
    time_t now = time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // The day before the first of next month is the month's last day.
    std::tm next{};
    next.tm_year = tm.tm_year;
    next.tm_mon = tm.tm_mon + 1;
    next.tm_mday = 0;
    next.tm_hour = 12;
    next.tm_isdst = -1;
    mktime(&next);
    EXPECT_EQ(DateTime::calculateNumberOfMonthDays(), next.tm_mday);
}

}  // namespace
