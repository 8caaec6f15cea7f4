/*
 * Checks the story map from continents through areas and stages down to quests, and the campaigns
 * that run on areas. The first fixture loads four linked master tables, and its tests ask for
 * parsed lists, reverse lookups, hard twins, progress and reward stages, with the player's quest
 * rows swapped in where progress matters. The second fixture fixes the clock first, because a
 * campaign is judged against the current time, and builds campaign tables row by row.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "DataTestSupport.h"
#include "data/master/AreaCampaignMaster.h"
#include "data/master/AreaMaster.h"
#include "data/master/ContinentMaster.h"
#include "data/master/GameUtils.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuest.h"

namespace {

using datatest::at;
using datatest::fill;

// Continent 1 (areas 1, 2) has the hard twin 3 (area 3); continent 4 (area 4) stands alone.
// Area 1 holds stages 10 and 11, area 2 stages 12 and a side story 13, area 3 stage 14; stage 11
// is listed by areas 1 and 4 as well. Stages with a reward comment: 10, 12, 14.
constexpr const char* kContinents = R"({"update_time": 1,
  "1": {"continent_id": 1, "area_ids": "2:1:2", "hard_mode_continent_id": 3, "mode": 0},
  "3": {"continent_id": 3, "area_ids": "3", "hard_mode_continent_id": 0, "mode": 1},
  "4": {"continent_id": 4, "area_ids": "4", "mode": 0}})";
constexpr const char* kAreas = R"({"update_time": 1,
  "1": {"area_id": 1, "name": "草原", "stage_ids": "10:11"},
  "2": {"area_id": 2, "stage_ids": "12:13"},
  "3": {"area_id": 3, "stage_ids": "14"},
  "4": {"area_id": 4, "stage_ids": "11"}})";
constexpr const char* kStages = R"({"update_time": 1,
  "10": {"stage_id": 10, "quest_ids": "101:102", "clear_reward_comment": "ゴールド"},
  "11": {"stage_id": 11, "quest_ids": "103"},
  "12": {"stage_id": 12, "quest_ids": "104", "clear_reward_comment": "回復薬"},
  "13": {"stage_id": 13, "quest_ids": "105", "side_story_chara_id": 7},
  "14": {"stage_id": 14, "quest_ids": "106", "clear_reward_comment": "ルビー"}})";
constexpr const char* kQuests = R"({"update_time": 1,
  "101": {"quest_id": 101}, "102": {"quest_id": 102}, "103": {"quest_id": 103},
  "104": {"quest_id": 104}, "105": {"quest_id": 105}, "106": {"quest_id": 106}})";

// Loads the linked tables before each test. The tests that refill one of them replace the shared
// table, so the accessors below look the instance up on each call instead of keeping a pointer.
class StoryMapTest : public datatest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        fill<ContinentMaster>(kContinents);
        fill<AreaMaster>(kAreas);
        fill<StageMaster>(kStages);
        fill<QuestMaster>(kQuests);
    }
    // Quest id -> state, as the player's table holds them.
    static void playerHolds(const std::vector<std::pair<int, int>>& quests) {
        // The object is left open here and closed in the call to fill, so an empty list still
        // gives valid JSON. The pair 101, 3 adds an entry under the key "101" with quest_id 101
        // and state 3.
        std::string table = R"({"update_time": 1)";
        for (auto [questId, state] : quests) {
            table += ",\"" + std::to_string(questId) + "\": {\"quest_id\": " + std::to_string(questId) +
                     ", \"state\": " + std::to_string(state) + "}";
        }
        fill<UserQuest>(table + "}");
    }
    // An id without a row, such as 9 or 99, yields the default row, which the tests use for areas
    // that do not exist.
    static const AreaMasterValueEx& area(int id) { return *AreaMaster::_instance->getValueFromPrimaryKey(id); }
    static const ContinentMasterValueEx& continent(int id) {
        return *ContinentMaster::_instance->getValueFromPrimaryKey(id);
    }
};

TEST_F(StoryMapTest, ListColumnsBecomeNumbers) {
    EXPECT_EQ(area(1).stage_id_list(), (std::vector<int>{10, 11}));
    EXPECT_EQ(area(1).name(), "草原");
    EXPECT_EQ(continent(1).area_id_set(), (std::set<int>{1, 2})) << "duplicates collapse, ascending";

    fill<AreaMaster>(R"({"update_time": 1, "1": {"area_id": 1, "stage_ids": ""}, "2": {"area_id": 2}})");
    // An empty text still parses to one number, 0. Code that walks this list meets a stage id 0
    // that belongs to no stage, while the default row gives no entries.
    EXPECT_EQ(area(1).stage_id_list(), std::vector<int>{0});
    EXPECT_EQ(area(2).stage_id_list(), std::vector<int>{0}) << "a row without the column reads it as empty";
    EXPECT_TRUE(area(9).stage_id_list().empty()) << "the default row";
}

TEST_F(StoryMapTest, EndStageAndEndArea) {
    fill<ContinentMaster>(R"({"update_time": 1, "1": {"continent_id": 1, "area_ids": "3:1:2"}})");
    EXPECT_EQ(continent(1).area_id_set(), (std::set<int>{1, 2, 3}));
    // The column lists 3 first, but the set is sorted, so the end area is the one with the highest
    // id and not the one written last.
    EXPECT_TRUE(continent(1).isEndAreaId(3));
    EXPECT_FALSE(continent(1).isEndAreaId(2));
    EXPECT_TRUE(area(1).isEndStageId(11));
    EXPECT_FALSE(area(1).isEndStageId(10));
    // The default rows have no last entry.
    EXPECT_FALSE(area(99).isEndStageId(0));
    EXPECT_FALSE(continent(99).isEndAreaId(0));
}

TEST_F(StoryMapTest, ReverseIndexesTakeTheHigherOwner) {
    AreaMaster* areas = AreaMaster::_instance;
    EXPECT_EQ(areas->getAreaIdFromStageId(10), 1);
    EXPECT_EQ(areas->getAreaIdFromStageId(11), 4) << "listed by areas 1 and 4";
    // 0 stands for "no owner", both here and in the continent lookup.
    EXPECT_EQ(areas->getAreaIdFromStageId(99), 0);
    ContinentMaster* continents = ContinentMaster::_instance;
    EXPECT_EQ(continents->getContinentIdFromAreaId(2), 1);
    EXPECT_EQ(continents->getContinentIdFromAreaId(3), 3);
    EXPECT_EQ(continents->getContinentIdFromAreaId(9), 0);

    // A reload without rows leaves no index entry behind.
    engine::ValueMap empty = datatest::json(R"({"update_time": 2, "data_empty": 1})");
    // The data_empty reply counts as a successful load, so the call returns true although the
    // table ends up without rows.
    ASSERT_TRUE(areas->initResponse(empty));
    EXPECT_EQ(areas->getAreaIdFromStageId(10), 0);
    engine::ValueMap nothing;
    // A reply with no keys at all is refused, yet the index is emptied just the same. A false
    // result therefore does not mean that the old data is still there.
    EXPECT_FALSE(continents->initResponse(nothing));
    EXPECT_EQ(continents->getContinentIdFromAreaId(2), 0);
}

TEST_F(StoryMapTest, ContinentTableQuestions) {
    ContinentMaster* continents = ContinentMaster::_instance;
    EXPECT_EQ(continents->getFirstContinentMasterData()->continent_id(), 1);
    EXPECT_TRUE(continents->isSecondContinentRelease());
    EXPECT_TRUE(continent(1).isHardModeRelease());
    EXPECT_FALSE(continent(1).isHardMode());
    EXPECT_TRUE(continent(3).isHardMode());
    // The link is stored in one direction: continent 1 names 3, while 3 itself names 0. The normal
    // twin is found by looking for the continent that names this one.
    EXPECT_EQ(continent(3).getNormalContinentId(), 1);
    EXPECT_EQ(continent(1).getNormalContinentId(), 0) << "not a hard continent";
    fill<ContinentMaster>(R"({"update_time": 1, "5": {"continent_id": 5, "mode": 1}})");
    EXPECT_EQ(continent(5).getNormalContinentId(), 0) << "no continent names it";
    EXPECT_FALSE(ContinentMaster::_instance->isSecondContinentRelease());
    // Continent 5 has mode 1 and is passed over, so a table holding nothing but a hard continent
    // has no first one.
    EXPECT_EQ(ContinentMaster::_instance->getFirstContinentMasterData()->continent_id(), 0) << "the default row";
}

TEST_F(StoryMapTest, QuestListsSkipSideStoriesOnlyForTheStoryList) {
    // Stage 13 carries a side story character, so its quest 105 is missing from the story list but
    // present in the full one.
    EXPECT_EQ(area(2).getStoryQuestIds(), std::set<int>{104});
    EXPECT_EQ(area(2).getAllQuestIds(), (std::set<int>{104, 105}));
    // The quests are collected through areas 1 and 2. Quest 106 belongs to the hard twin, a
    // continent of its own, and stays out of both lists.
    EXPECT_EQ(continent(1).getStoryQuestIds(), (std::set<int>{101, 102, 103, 104}));
    EXPECT_EQ(continent(1).getAllQuestIds(), (std::set<int>{101, 102, 103, 104, 105}));
}

TEST_F(StoryMapTest, ReleaseNextAndClearFollowThePlayersQuests) {
    playerHolds({});
    EXPECT_FALSE(area(1).isRelease());
    EXPECT_FALSE(area(1).isNext());
    EXPECT_FALSE(area(1).isClear());
    // With no quest left to clear, the area counts as clear, but release needs a quest that the
    // player holds. An area can thus be clear without being released.
    EXPECT_TRUE(area(99).isClear()) << "an area without story quests";
    EXPECT_FALSE(area(99).isRelease());

    // Quest 103 gets no row at all, which keeps area 1 from being clear just as the open 102 does.
    playerHolds({{101, 3}, {102, 1}});
    EXPECT_TRUE(area(1).isRelease());
    EXPECT_TRUE(area(1).isNext()) << "102 is open and not cleared";
    EXPECT_FALSE(area(1).isClear());
    EXPECT_TRUE(continent(1).isNext());
    // Continent 3 depends on quest 106, which the player does not hold; progress in its normal
    // twin does not open it.
    EXPECT_FALSE(continent(3).isNext());

    // 105 is left open on purpose: it belongs to the side story stage, so area 2 must be clear
    // without it and must not become next because of it.
    playerHolds({{101, 3}, {102, 3}, {103, 3}, {104, 3}, {105, 1}});
    EXPECT_TRUE(area(1).isClear());
    EXPECT_FALSE(area(1).isNext());
    EXPECT_TRUE(area(2).isClear()) << "the side story does not count";
    EXPECT_TRUE(continent(1).isClear());
    EXPECT_FALSE(area(2).isNext()) << "a side story is never next";
}

TEST_F(StoryMapTest, ClearRewardStagesOfTwins) {
    playerHolds({});
    // Stages 11 and 13 have no reward comment and are left out, which leaves 10 from area 1 and 12
    // from area 2.
    EXPECT_EQ(continent(1).getClearRewardStageIds(), (std::vector<int>{10, 12}))
        << "the hard twin counts only once the normal continent is cleared";
    EXPECT_EQ(continent(3).getClearRewardStageIds(), (std::vector<int>{14, 10, 12}))
        << "a hard continent lists its own, then its normal twin's";
    // These four are the story quests of continent 1, so it is now clear and stage 14 joins its
    // list. The hard twin's stages come first whichever of the two is asked.
    playerHolds({{101, 3}, {102, 3}, {103, 3}, {104, 3}});
    EXPECT_EQ(continent(1).getClearRewardStageIds(), (std::vector<int>{14, 10, 12}));
    // Area 4 lists just stage 11, which has no reward comment.
    EXPECT_TRUE(continent(4).getClearRewardStageIds().empty());
}

// Builds campaign tables from rows written in code and holds the clock still, so windows and
// remaining times come out the same on each run.
class AreaCampaignTest : public datatest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        now = at("2024-05-14 12:00:00");
        // Has to be set before a campaign is looked up, since running rows are chosen by this
        // time. A test may move it later.
        GameUtils::setFixedNow(now);
    }
    // One campaign row: id, area, campaign, window.
    static std::string row(int id, int areaId, int campaignId, const std::string& start, const std::string& end) {
        // The id serves both as the JSON key and as the row's own id, so rows put into one table
        // need different ids.
        return "\"" + std::to_string(id) + "\": {\"area_campaign_id\": " + std::to_string(id) + ", \"area_id\": " +
               std::to_string(areaId) + ", \"campaign_id\": " + std::to_string(campaignId) +
               ", \"start_date\": \"" + start + "\", \"end_date\": \"" + end + "\"}";
    }
    // Each row is added with a leading comma behind update_time, so a table without rows is valid
    // too.
    static AreaCampaignMaster* campaigns(const std::vector<std::string>& rows) {
        std::string table = R"({"update_time": 1)";
        for (const std::string& r : rows) table += "," + r;
        return fill<AreaCampaignMaster>(table + "}");
    }
    long now = 0;
};

TEST_F(AreaCampaignTest, TheLowerRunningRowDecidesIdAndTime) {
    AreaCampaignMaster* table = campaigns({
        row(7, 5, 12, "2024-05-01 00:00:00", "2024-05-16 12:00:00"),
        row(3, 5, 37, "2024-05-01 00:00:00", "2024-05-14 13:30:00"),
        row(1, 5, 99, "2024-04-01 00:00:00", "2024-05-01 00:00:00"),  // over
    });
    // Row 1 is over, while 7 and 3 both run; 3 wins by its lower id although it is listed later,
    // and so the campaign is 37.
    EXPECT_EQ(table->getCampaignId(5), 37);
    // The time comes from the same row 3: from 12:00 to 13:30 is 90 minutes, given as unit 1 with
    // one whole hour. Row 7 would have given two days.
    EXPECT_EQ(table->getCampaignTime(5), std::make_pair(1, std::string("1")));
    EXPECT_EQ(table->getCampaignId(6), 0);
    // Unit -1 with an empty text means that no campaign runs, since 0 is a real unit.
    EXPECT_EQ(table->getCampaignTime(6), std::make_pair(-1, std::string()));
}

TEST_F(AreaCampaignTest, WindowBounds) {
    struct Case {
        const char* start;
        const char* end;
        int campaign;
    };
    // The start belongs to the window and the end does not, so of two campaigns that meet at one
    // instant just the later one runs then.
    const Case cases[] = {
        {"2024-05-01 00:00:00", "2024-05-14 12:00:00", 0},   // an end equal to now is over
        {"2024-05-14 12:00:00", "2024-05-20 00:00:00", 37},  // a start equal to now runs
        {"2024-05-14 12:00:01", "2024-05-20 00:00:00", 0},
        {"2024/05/01 00.00.00", "20240520000000", 37},       // slashes and dots; fourteen digits
        {"", "", 37},                                        // no dates: always
        {"2024-05-01 00:00:00", "soon", 0},                  // an unreadable end never runs
        {"whenever", "never", 37},                           // both unreadable: -1, -1, always
    };
    for (const Case& c : cases) {
        // The table is loaded anew with a single row, so the answer depends on this window alone.
        AreaCampaignMaster* table = campaigns({row(1, 5, 37, c.start, c.end)});
        EXPECT_EQ(table->getCampaignId(5), c.campaign) << c.start << " / " << c.end;
    }
}

TEST_F(AreaCampaignTest, TimeLeftUnits) {
    struct Case {
        long left;
        int unit;
        const char* count;
    };
    // The largest unit that fits is used and the rest is dropped: 0 for days, 1 for hours, 2 for
    // minutes, 3 for seconds. 90 minutes become 1 hour, while 30 minutes stay minutes.
    const Case cases[] = {{90 * 60, 1, "1"}, {59, 3, "59"}, {30 * 60, 2, "30"}, {2 * 86400, 0, "2"}};
    for (const Case& c : cases) {
        // The end goes through text and back, so the conversion has to keep whole seconds;
        // otherwise the 59 second case would be off.
        AreaCampaignMaster* table = campaigns({row(1, 5, 37, "2024-05-01 00:00:00", GameUtils::convertViewDate(now + c.left))});
        EXPECT_EQ(table->getCampaignTime(5), std::make_pair(c.unit, std::string(c.count))) << c.left;
    }
}

TEST_F(AreaCampaignTest, HalfCostCampaignOnOneAreaOnly) {
    // Both campaigns run at the fixed time, so the difference between the areas comes from the
    // campaign ids: 37 halves the cost and 12 does not.
    campaigns({row(1, 5, 37, "2024-05-01 00:00:00", "2024-06-01 00:00:00"),
               row(2, 6, 12, "2024-05-01 00:00:00", "2024-06-01 00:00:00")});
    fill<AreaMaster>(R"({"update_time": 1, "5": {"area_id": 5}, "6": {"area_id": 6}})");
    EXPECT_TRUE(AreaMaster::_instance->getValueFromPrimaryKey(5)->isCostHalf());
    EXPECT_FALSE(AreaMaster::_instance->getValueFromPrimaryKey(6)->isCostHalf());
    EXPECT_FALSE(AreaMaster::_instance->getValueFromPrimaryKey(7)->isCostHalf());
    // The clock moves to the exact end without a reload, which shows that the cost is judged at
    // the time of the call and not stored when the table loads.
    GameUtils::setFixedNow(at("2024-06-01 00:00:00"));
    EXPECT_FALSE(AreaMaster::_instance->getValueFromPrimaryKey(5)->isCostHalf()) << "the campaign is over";
}

TEST_F(AreaCampaignTest, RowsKeepTheirStamps) {
    // The two stamps use different notations on purpose, dashes with colons and fourteen bare
    // digits, and both must come back as times.
    AreaCampaignMaster* table = campaigns({row(4, 5, 37, "2015-03-07 05:00:00", "20150310050000")});
    const AreaCampaignMasterValue* r = table->getValueFromPrimaryKey(4);
    EXPECT_EQ(r->start_date(), at("2015-03-07 05:00:00"));
    EXPECT_EQ(r->end_date(), at("2015-03-10 05:00:00"));
    EXPECT_EQ(table->getValueFromPrimaryKey(9)->start_date(), 0) << "the default row's dates are 0";
}

}  // namespace
