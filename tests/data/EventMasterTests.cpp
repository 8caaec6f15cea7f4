/*
 * Checks the event tables: missions grouped by event, point schemes whose list columns are split
 * when the row is built, and event rows that refer to other tables by id. The mission and event
 * tests read rows from tables loaded with `fill`, whereas the splitting tests build a scheme
 * straight from its columns. Lookups that find nothing give an empty list or a default row, so
 * callers need no null check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/master/EventMaster.h"
#include "data/master/EventMissionMaster.h"
#include "data/master/EventPointMaster.h"

namespace {

using datatest::fill;

using EventMasterTest = datatest::TableTest;

// Builds a row without any table, so the lists that the accessors return come from the constructor
// alone. An empty argument gives an object with no columns.
EventPointMasterValueEx points(const std::string& columns) {
    return EventPointMasterValueEx(datatest::json("{" + columns + "}"));
}

TEST_F(EventMasterTest, MissionsOfOneEventInIdOrder) {
    // The missions of event 1 are written in the order 12, 10, 11 and must come back as 10, 11,
    // 12. The order follows the mission id, not the JSON.
    EventMissionMaster* missions = fill<EventMissionMaster>(R"({"update_time": 1,
      "a": {"mission_id": 12, "event_id": 1, "name": "超級", "kind": 2, "value": 1, "rewards": "1:50:0"},
      "b": {"mission_id": 10, "event_id": 1}, "c": {"mission_id": 11, "event_id": 1},
      "d": {"mission_id": 13, "event_id": 2}})");
    std::vector<int> ids;
    for (const auto* mission : missions->getValueFromEventId(1)) ids.push_back(mission->mission_id());
    EXPECT_EQ(ids, (std::vector<int>{10, 11, 12}));
    EXPECT_TRUE(missions->getValueFromEventId(3).empty());
    // The last element is mission 12, the highest id of the event and the one row here with
    // rewards.
    EXPECT_EQ(missions->getValueFromEventId(1).back()->rewards(), "1:50:0");
    EXPECT_EQ(missions->getValueFromEventId(1).back(), missions->getValueFromPrimaryKey(12)) << "the table's own row";
}

TEST_F(EventMasterTest, PointSchemesSplitAtLoad) {
    // Three separators nest in these columns: "_" parts the entries, the first "," parts the
    // points from the item, and ":" stays inside the item text. "100,8:1:1_250,7:1:2" therefore
    // gives 100 with "8:1:1" and 250 with "7:1:2". The count and comment columns are plain lists
    // split at ":".
    const EventPointMasterValueEx scheme = points(R"("point_id": 1, "unit_name": "pt",
        "change_item_data": "100,8:1:1_250,7:1:2", "change_item_cnt": "0:3", "change_item_comment": "回復薬:素材",
        "reward_data": "500,1:50:0,extra")");
    // The size is asserted because the lines below index into the list.
    ASSERT_EQ(scheme.changeItemList().size(), 2u);
    EXPECT_EQ(scheme.changeItemList()[0].point, 100);
    EXPECT_EQ(scheme.changeItemList()[0].item, "8:1:1");
    EXPECT_EQ(scheme.changeItemList()[1].point, 250);
    EXPECT_EQ(scheme.changeItemList()[1].item, "7:1:2");
    EXPECT_EQ(scheme.changeItemCountList(), (std::vector<int>{0, 3}));
    EXPECT_EQ(scheme.changeItemCommentList(), (std::vector<std::string>{"回復薬", "素材"}));
    ASSERT_EQ(scheme.rewardItemList().size(), 1u);
    EXPECT_EQ(scheme.rewardItemList()[0].item, "1:50:0") << "pieces after the second are ignored";

    // Entries without "," are skipped, not read past their end.
    const EventPointMasterValueEx broken = points(R"("change_item_data": "100_250,7:1:2__", "reward_data": "x")");
    // "100_250,7:1:2__" splits into "100", "250,7:1:2" and empty pieces behind it. Only the second
    // holds a comma, so it becomes the first and only entry.
    ASSERT_EQ(broken.changeItemList().size(), 1u);
    EXPECT_EQ(broken.changeItemList()[0].point, 250);
    EXPECT_TRUE(broken.rewardItemList().empty());
    EXPECT_TRUE(points("").changeItemList().empty()) << "an empty column";
    EXPECT_TRUE(EventPointMasterValueEx().changeItemCountList().empty()) << "the default row";
}

TEST_F(EventMasterTest, EventRows) {
    EventMaster* events = fill<EventMaster>(R"({"update_time": 1, "1": {"event_id": 1, "name": "収穫祭",
        "banner_name": "banner_harvest", "detail_page_url": "/event/1.html", "openning_id": 11, "ending_id": 12,
        "stage_id": 8, "point_id": 1}})");
    const EventMasterValueEx* event = events->getValueFromPrimaryKey(1);
    EXPECT_EQ(event->banner_name(), "banner_harvest");
    EXPECT_EQ(event->openning_id(), 11);
    EXPECT_EQ(event->stage_id(), 8);
    EXPECT_EQ(event->point_id(), 1);
    // Event 2 is not loaded; its default row has point id 0, which reads as no point scheme.
    EXPECT_EQ(events->getValueFromPrimaryKey(2)->point_id(), 0) << "an event without points";
    EventPointMaster* schemes = fill<EventPointMaster>(R"({"update_time": 1, "1": {"point_id": 1,
        "change_item_data": "100,8:1:1"}})");
    // Point id 1 of the event leads to this scheme, here reached through a loaded table and
    // already split.
    EXPECT_EQ(schemes->getValueFromPrimaryKey(1)->changeItemList().size(), 1u);
}

}  // namespace
