/*
 * Checks how event runs are classed as open, planned, scheduled or over from their dates, their
 * weekdays and a fixed clock. A test loads its rows with `runs`, sets the time with `now`, then
 * asks both the static queries by id and the list getters of the table. Those queries work on the
 * shared table and clock, so both must be set before asking, and moving the clock alone is enough
 * to change the answers. The classes can overlap: a run without readable dates is open and over at
 * once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/master/EventManagementMaster.h"
#include "data/master/GameUtils.h"

namespace {

using datatest::at;
using datatest::fill;

// 2024-05-14 is a Tuesday.
class EventManagementTest : public datatest::TableTest {
protected:
    // `rows` follows a trailing comma inside the object, so it must hold at least one JSON member.
    // Each call replaces the rows of the shared table.
    static EventManagementMaster* runs(const std::string& rows) {
        return fill<EventManagementMaster>(R"({"update_time": 1, )" + rows + "}");
    }
    // Keeps the order of the list, so comparing the result pins the order of the rows as well as
    // which ones are present.
    static std::vector<int> ids(const EventManagementMaster::List& list) {
        std::vector<int> out;
        for (const auto* row : list) out.push_back(row->u_id());
        return out;
    }
    // The fixed time stays in force until it is set again, so a test can step the clock without
    // reloading its table.
    static void now(const char* date) { GameUtils::setFixedNow(at(date)); }
};

TEST_F(EventManagementTest, WeekdaysOutsideTheListAreComing) {
    // Both dates used below lie well inside the window, which leaves the weekday to decide.
    // Tuesday is 2 and missing from 1:3:5; Wednesday is 3 and listed.
    EventManagementMaster* table = runs(R"("1": {"u_id": 1, "event_id": 4, "week": "1:3:5",
        "start_date": "2024-05-01 00:00:00", "end_date": "2024-06-01 00:00:00"})");
    EXPECT_EQ(table->getValueFromPrimaryKey(1)->weekList(), (std::vector<int>{1, 3, 5}));
    now("2024-05-14 10:00:00");
    EXPECT_FALSE(EventManagementMaster::isOpen(1));
    // A run inside its dates but on an unlisted weekday counts as planned, although its start has
    // already passed.
    EXPECT_EQ(ids(table->getPlansList()), std::vector<int>{1});
    EXPECT_TRUE(table->getOpenList().empty());
    now("2024-05-15 10:00:00");
    EXPECT_TRUE(EventManagementMaster::isOpen(1)) << "a Wednesday";
    EXPECT_EQ(ids(table->getOpenList()), std::vector<int>{1});
    EXPECT_TRUE(table->getPlansList().empty());
}

TEST_F(EventManagementTest, TheEndSecondIsOver) {
    // The window includes its start and excludes its end: at 11:59:59 the run is open, and one
    // second later it is over. The row has no "week" column, and that places no limit on the
    // weekday.
    EventManagementMaster* table = runs(R"("2": {"u_id": 2, "start_date": "2024-05-01 00:00:00",
        "end_date": "2024-05-14 12:00:00"})");
    now("2024-05-14 11:59:59");
    EXPECT_TRUE(EventManagementMaster::isOpen(2));
    EXPECT_FALSE(EventManagementMaster::isEnd(2));
    now("2024-05-14 12:00:00");
    EXPECT_FALSE(EventManagementMaster::isOpen(2));
    EXPECT_EQ(ids(table->getEndList()), std::vector<int>{2});
    // An ended run stays in the combined list after it has left the open list.
    EXPECT_EQ(ids(table->getOpenAndEndList()), std::vector<int>{2});
    EXPECT_TRUE(table->getOpenList().empty());
    EXPECT_TRUE(table->getPlansList().empty());
}

TEST_F(EventManagementTest, AFutureStartIsScheduledUntilItsSecond) {
    EventManagementMaster* table = runs(R"("3": {"u_id": 3, "start_date": "2024-05-14 12:00:00",
        "end_date": "2024-05-20 00:00:00"})");
    now("2024-05-14 11:59:59");
    // Before its start a run is in the schedule list and the plans list together. At 12:00:00
    // exactly it leaves the schedule and is open.
    EXPECT_EQ(ids(table->getScheduleList()), std::vector<int>{3});
    EXPECT_EQ(ids(table->getPlansList()), std::vector<int>{3});
    now("2024-05-14 12:00:00");
    EXPECT_TRUE(table->getScheduleList().empty());
    EXPECT_EQ(ids(table->getOpenList()), std::vector<int>{3});
}

TEST_F(EventManagementTest, OddWindows) {
    // None of these rows has a "week" column, so the results come from the dates alone. Dates that
    // cannot be read become -1 and not 0, which matters because the default row with times 0 is
    // not over.
    EventManagementMaster* table = runs(R"(
        "4": {"u_id": 4, "start_date": "", "end_date": ""},
        "5": {"u_id": 5, "start_date": 0, "end_date": 0},
        "6": {"u_id": 6, "start_date": "", "end_date": "2024-06-01 00:00:00"},
        "7": {"u_id": 7, "start_date": "2024-05-01 00:00:00", "end_date": ""})");
    now("2024-05-14 12:00:00");
    // Both dates empty: -1 and -1, open and over at once.
    EXPECT_EQ(table->getValueFromPrimaryKey(4)->start_date(), -1);
    EXPECT_TRUE(EventManagementMaster::isOpen(4));
    EXPECT_TRUE(EventManagementMaster::isEnd(4));
    EXPECT_FALSE(EventManagementMaster::isSchedule(4));
    // "0" is no date text either: both -1 as well.
    EXPECT_TRUE(EventManagementMaster::isOpen(5));
    // An unreadable start with a later end is open from the beginning.
    EXPECT_TRUE(EventManagementMaster::isOpen(6));
    EXPECT_FALSE(EventManagementMaster::isEnd(6));
    // An unreadable end: never open, and over.
    EXPECT_FALSE(EventManagementMaster::isOpen(7));
    EXPECT_TRUE(EventManagementMaster::isEnd(7));
    // Runs 4 and 5 are both open and over, so joining the two lists naively would give them twice.
    // Run 7 is over only, and run 6 is open only.
    EXPECT_EQ(ids(table->getOpenList()), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(ids(table->getOpenAndEndList()), (std::vector<int>{4, 5, 6, 7})) << "each once";
    EXPECT_TRUE(table->getPlansList().empty());
    EXPECT_TRUE(table->getResultViewList().empty());
    // With no results to view, the combined list comes down to the open runs.
    EXPECT_EQ(ids(table->getOpenAndResultList()), ids(table->getOpenList()));
    EXPECT_FALSE(EventManagementMaster::isViewResult(4));
}

TEST_F(EventManagementTest, PeriodStatesOnATuesdayByDatesAndWeekdays) {
    // The clock stands on a Tuesday, day 2. Rows 1 and 5 list that day, while rows 2, 3 and 4 do
    // not. Row 5 ends on the very second the clock is set to.
    EventManagementMaster* table = runs(R"(
        "1": {"u_id": 1, "start_date": 0, "end_date": 0, "week": "2:4"},
        "2": {"u_id": 2, "start_date": 0, "end_date": 0, "week": "1:3"},
        "3": {"u_id": 3, "start_date": "2024-05-01 00:00:00", "end_date": "2024-05-10 00:00:00", "week": "1"},
        "4": {"u_id": 4, "start_date": "2024-05-01 00:00:00", "end_date": "2024-05-20 00:00:00", "week": "0:6"},
        "5": {"u_id": 5, "start_date": "2024-05-01 00:00:00", "end_date": "2024-05-14 10:00:00", "week": "2"})");
    now("2024-05-14 10:00:00");
    // `open` and `ended` are separate expectations because neither follows from the other: row 1
    // is both, and row 4 is neither.
    const struct {
        int uId;
        bool open;
        bool ended;
        const char* what;
    } cases[] = {
        {1, true, true, "no dates, a listed weekday: open"},
        {2, false, true, "no dates, another weekday"},
        {3, false, true, "a passed end is over whatever the weekdays"},
        {4, false, false, "inside its dates on another weekday: planned"},
        {5, false, true, "the end second itself is no longer open"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EventManagementMaster::isOpen(c.uId), c.open) << c.what;
        EXPECT_EQ(EventManagementMaster::isEnd(c.uId), c.ended) << c.what;
    }
    EXPECT_EQ(ids(table->getOpenAndResultList()), std::vector<int>{1});
    // Row 2 also misses its weekday but is not planned, since a run without dates counts as over.
    // Being planned takes an end that still lies ahead.
    EXPECT_EQ(ids(table->getPlansList()), std::vector<int>{4});
}

TEST_F(EventManagementTest, TheDefaultRowIsOpen) {
    EventManagementMaster* table = runs(R"("1": {"u_id": 1, "start_date": "2024-05-01 00:00:00",
        "end_date": "2024-06-01 00:00:00", "event_id": 9})");
    now("2024-05-14 12:00:00");
    // Id 42 is not in the table, so the default row answers. Its times are 0 and 0, which reads as
    // open and not over, unlike the -1 and -1 of unreadable dates.
    EXPECT_TRUE(EventManagementMaster::isOpen(42)) << "times 0: a run without a window";
    EXPECT_FALSE(EventManagementMaster::isSchedule(42));
    EXPECT_FALSE(EventManagementMaster::isEnd(42));
    // The expected text comes from the same formatter, so the test does not fix how time 0 is
    // written.
    EXPECT_EQ(EventManagementMaster::getViewStartDate(42), GameUtils::convertViewDate(0));
    EXPECT_EQ(EventManagementMaster::getViewStartDate(1), "2024-05-01 00:00:00");
    EXPECT_EQ(EventManagementMaster::getViewEndDate(1), "2024-06-01 00:00:00");
    EXPECT_EQ(table->getValueFromPrimaryKey(1)->event_id(), 9);
    // A member that is not an object makes no row, so this loads an empty table and removes run 1.
    runs(R"("x": 1)");
    EXPECT_TRUE(EventManagementMaster::getOrCreate()->getOpenList().empty()) << "an empty table";
    // Run 1 is gone by now, so the answer comes from the default row, which is open.
    EXPECT_TRUE(EventManagementMaster::isOpen(1));
}

}  // namespace
