/*
 * Checks the stage table: its parsed id lists, the index from quest to stage, neighbours, event
 * difficulties and the progress drawn from the player's quests. The fixture loads stages and
 * quests before each test, and the progress test then swaps the player's rows to move a stage from
 * untouched to open to cleared. Several checks ask about ids without a row, where the default row
 * with empty lists has to give a sensible answer.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuest.h"

namespace {

using datatest::fill;

// Stage 10 holds quests 1001 to 1003 and stage 20 holds 1003 too; stage 11 follows 10; stage 30
// is a side story.
constexpr const char* kStages = R"({"update_time": 1,
  "10": {"stage_id": 10, "name": "入口", "icon_number": 4, "next_stage_ids": "0:11:0", "quest_ids": "1001:1002:1003",
         "event_difficult": "0:2", "invasion_num": 2, "bonus_quest_id": 1002, "clear_reward": "0:500:0"},
  "11": {"stage_id": 11, "next_stage_ids": "", "quest_ids": "1101"},
  "20": {"stage_id": 20, "next_stage_ids": "0", "quest_ids": "1003"},
  "30": {"stage_id": 30, "quest_ids": "3001", "side_story_chara_id": 5},
  "40": {"stage_id": 40, "quest_ids": "4001:4002:4001", "event_difficult": "1:x:3"}})";
// Quests 4001 and 4002 have no row here, yet their difficulties are found, since that lookup works
// from the stage's own lists.
constexpr const char* kQuests = R"({"update_time": 1, "1001": {"quest_id": 1001}, "1002": {"quest_id": 1002},
  "1003": {"quest_id": 1003}, "1101": {"quest_id": 1101}, "3001": {"quest_id": 3001}})";

class StageMasterTest : public datatest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        stages = fill<StageMaster>(kStages);
        fill<QuestMaster>(kQuests);
    }
    // An unknown id such as 99 yields the default row, so the reference can be used for stages
    // that do not exist.
    const StageMasterValueEx& stage(int id) const { return *stages->getValueFromPrimaryKey(id); }
    // The rows are spliced in behind update_time, so a text that is not empty must start with a
    // comma; an empty one gives a table without rows.
    static void playerHolds(const std::string& rows) { fill<UserQuest>(R"({"update_time": 1)" + rows + "}"); }
    StageMaster* stages = nullptr;
};

TEST_F(StageMasterTest, ListsAndTheQuestIndex) {
    EXPECT_EQ(stage(10).questIds(), (std::vector<int>{1001, 1002, 1003}));
    // Zeros are dropped while parsing: "0:11:0" leaves just 11.
    EXPECT_EQ(stage(10).nextStageIds(), std::set<int>{11});
    EXPECT_TRUE(stage(11).nextStageIds().empty());
    EXPECT_TRUE(stage(20).nextStageIds().empty()) << "\"0\" is no stage";
    EXPECT_EQ(stages->getStageIdFromQuestId(1003), 20) << "the higher of the two stages";
    EXPECT_EQ(stages->getStageIdFromQuestId(1001), 10);
    EXPECT_EQ(stages->getStageIdFromQuestId(5555), 0);
    fill<StageMaster>(R"({"update_time": 1, "1": {"stage_id": 1, "quest_ids": ""}})");
    // An empty column on a loaded row parses to a single 0, not to an empty list, so the list's
    // size does not tell whether the stage has real quests.
    EXPECT_EQ(StageMaster::_instance->getValueFromPrimaryKey(1)->questIds(), std::vector<int>{0});
    EXPECT_EQ(StageMaster::_instance->getStageIdFromQuestId(1003), 0) << "rebuilt by the new load";
    EXPECT_TRUE(StageMaster::_instance->getValueFromPrimaryKey(2)->questIds().empty()) << "the default row";
}

TEST_F(StageMasterTest, NeighboursBothWays) {
    EXPECT_TRUE(StageMaster::isNextTo(10, 11));
    // Stage 11 names no next stage, so the link is found from stage 10's list in either order of
    // arguments.
    EXPECT_TRUE(StageMaster::isNextTo(11, 10));
    EXPECT_FALSE(StageMaster::isNextTo(10, 20));
    EXPECT_FALSE(StageMaster::isNextTo(11, 99));
}

TEST_F(StageMasterTest, EventDifficulties) {
    // Pieces pair with quests by position: in "0:2" the first belongs to 1001 and the second to
    // 1002.
    EXPECT_EQ(stages->getEventDifficultyByQuestId(1001), 0);
    EXPECT_EQ(stages->getEventDifficultyByQuestId(1002), 2);
    EXPECT_EQ(stages->getEventDifficultyByQuestId(1101), -1) << "no piece";
    EXPECT_EQ(stages->getEventDifficultyByQuestId(7777), -1) << "a quest in no stage";
    // Quest 4001 sits at positions 0 and 2; the last position with a piece wins.
    EXPECT_EQ(stages->getEventDifficultyByQuestId(4001), 3);
    EXPECT_EQ(stages->getEventDifficultyByQuestId(4002), -1) << "a piece that is not a number leaves -1";
    const char* names[] = {"Easy", "Normal", "Hard", "Very Hard", "Death", ""};
    // A difficulty of 5 lies past the last name and gives an empty text, as -1 does below.
    for (int d = 0; d <= 5; ++d) EXPECT_EQ(StageMaster::getEventDifficultName(d), names[d]) << d;
    EXPECT_EQ(StageMaster::getEventDifficultName(-1), "");
}

TEST_F(StageMasterTest, RowQuestions) {
    // The end quest is the last one in the list, here 1003.
    EXPECT_TRUE(stage(10).isEndQuestId(1003));
    EXPECT_FALSE(stage(10).isEndQuestId(1002));
    EXPECT_FALSE(stage(99).isEndQuestId(0)) << "no quests";
    EXPECT_TRUE(stage(10).isBonusQuest());
    EXPECT_FALSE(stage(11).isBonusQuest());
    EXPECT_TRUE(stage(30).isSideStory());
    EXPECT_EQ(stage(10).getIconPath(), "image/storyV2/stage_icon/4.png");
    EXPECT_EQ(stage(10).clear_reward(), "0:500:0");
    EXPECT_TRUE(stages->isInvasionStage(10));
    EXPECT_FALSE(stages->isInvasionStage(11));
    EXPECT_FALSE(stages->isInvasionStage(99));
    EXPECT_EQ(StageMasterValueEx::kInvasionWeakenTypeStr.at(StageMasterValueEx::kInvasionWeakenTypeCritical), "会心力");
}

TEST_F(StageMasterTest, ProgressFromThePlayersQuests) {
    playerHolds("");
    EXPECT_FALSE(stage(10).isRelease());
    EXPECT_FALSE(stage(10).isClear());
    EXPECT_FALSE(stage(10).isNext());
    EXPECT_TRUE(stage(10).isInvasion()) << "not cleared, can be invaded";
    EXPECT_TRUE(stage(99).isClear()) << "a stage without quests";

    // One quest at state 1 makes the stage released and next. It is not clear, because 1002 is
    // still open and 1003 has no row.
    playerHolds(R"(, "a": {"quest_id": 1001, "state": 3}, "b": {"quest_id": 1002, "state": 1},
                    "c": {"quest_id": 3001, "state": 1})");
    EXPECT_TRUE(stage(10).isRelease());
    EXPECT_TRUE(stage(10).isNext());
    EXPECT_FALSE(stage(10).isClear());
    EXPECT_TRUE(stage(10).isInvasion()) << "one quest open";
    EXPECT_TRUE(stage(30).isRelease());
    EXPECT_FALSE(stage(30).isNext()) << "a side story is never next";

    playerHolds(R"(, "a": {"quest_id": 1001, "state": 3}, "b": {"quest_id": 1002, "state": 3},
                    "c": {"quest_id": 1003, "state": 3})");
    EXPECT_TRUE(stage(10).isClear());
    EXPECT_FALSE(stage(10).isNext());
    EXPECT_FALSE(stage(10).isInvasion()) << "cleared, whatever its invasion count";
    // Stage 20 holds nothing but 1003, which it shares with stage 10, so clearing that quest there
    // clears stage 20 too.
    EXPECT_TRUE(stage(20).isClear());
}

}  // namespace
