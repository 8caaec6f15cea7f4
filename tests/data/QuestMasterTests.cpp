/*
 * Checks what a quest row works out from its own columns and from other tables. List columns are
 * parsed from single rows built out of JSON text, with no table loaded. Cost, next and clear need
 * filled tables, because the row finds its stage, area, campaign or the player's progress through
 * the shared instances. A lookup that misses gives a default row, so the tests call methods on the
 * result without checking it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DataTestSupport.h"
#include "data/master/AreaCampaignMaster.h"
#include "data/master/AreaMaster.h"
#include "data/master/GameUtils.h"
#include "data/master/QuestMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserQuest.h"

namespace {

using datatest::at;
using datatest::fill;

using QuestMasterTest = datatest::TableTest;

// Takes only the inside of a JSON object, so quest("") builds a row from an object with no
// columns.
QuestMasterValueEx quest(const std::string& columns) { return QuestMasterValueEx(datatest::json("{" + columns + "}")); }

using Pairs = std::vector<std::pair<int, int>>;

TEST_F(QuestMasterTest, IdListsAndBattleConversations) {
    // The result is a set, so the repeated 302 appears once.
    EXPECT_EQ(quest(R"("next_quest_ids": "301:302:302")").nextQuestIds(), (std::set<int>{301, 302}));
    EXPECT_EQ(quest(R"("next_quest_ids": "")").nextQuestIds(), std::set<int>{0}) << "every piece counts";
    EXPECT_EQ(quest("").nextQuestIds(), std::set<int>{0});
    // A piece that is no number is kept as 0, unlike in the key character bonuses, where it is
    // skipped.
    EXPECT_EQ(quest(R"("key_quest_ids": "5:x")").keyQuestIds(), (std::set<int>{0, 5}));
    // A row made without JSON has no ids at all, while one made from an empty object has the
    // single id 0.
    EXPECT_TRUE(QuestMasterValueEx().nextQuestIds().empty()) << "the default row";

    // Commas part the items and colons their pieces. The first piece is the type that groups them,
    // the other two form the pair, so "1:2:300,1:3:301" puts (2, 300) and (3, 301) under type 1 in
    // text order.
    const auto conversations =
        quest(R"("battle_conversation_data": "1:2:300,1:3:301,2:0:302")").battleConversationData();
    ASSERT_EQ(conversations.size(), 2u);
    EXPECT_EQ(conversations.at(static_cast<PHPDefine::BattleConversationType>(1)), (Pairs{{2, 300}, {3, 301}}));
    EXPECT_EQ(conversations.at(static_cast<PHPDefine::BattleConversationType>(2)), (Pairs{{0, 302}}));
    const auto three = quest(R"("battle_conversation_data": "3:1:500")").battleConversationData();
    EXPECT_EQ(three.at(static_cast<PHPDefine::BattleConversationType>(3)), (Pairs{{1, 500}}));
    EXPECT_TRUE(quest(R"("battle_conversation_data": "0")").battleConversationData().empty());
    EXPECT_TRUE(quest(R"("battle_conversation_data": "")").battleConversationData().empty());
    // Items of fewer than three pieces are skipped, not read past their end.
    const auto broken = quest(R"("battle_conversation_data": "1:2,,4:1:600,5")").battleConversationData();
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken.at(static_cast<PHPDefine::BattleConversationType>(4)), (Pairs{{1, 600}}));
}

TEST_F(QuestMasterTest, CostInAndOutOfTheHalfCostCampaign) {
    // The costs cover odd, even, 1 and 0, to show both the rounding and the lower limit. Quest 6
    // costs the same as quest 1, so only its area sets them apart.
    fill<QuestMaster>(R"({"update_time": 1, "1": {"quest_id": 1, "actpt": 9}, "2": {"quest_id": 2, "actpt": 2},
                          "3": {"quest_id": 3, "actpt": 1}, "4": {"quest_id": 4, "actpt": 0},
                          "5": {"quest_id": 5, "actpt": 10}, "6": {"quest_id": 6, "actpt": 9}})");
    fill<StageMaster>(R"({"update_time": 1, "10": {"stage_id": 10, "quest_ids": "1:2:3:4:5"},
                          "11": {"stage_id": 11, "quest_ids": "6"}})");
    // The campaign names only area 5, so a quest is matched by way of its stage: quest 1 is in
    // stage 10, which is in area 5, whereas quest 6 leads through stage 11 to area 6.
    fill<AreaMaster>(R"({"update_time": 1, "5": {"area_id": 5, "stage_ids": "10"}, "6": {"area_id": 6, "stage_ids": "11"}})");
    fill<AreaCampaignMaster>(R"({"update_time": 1, "1": {"area_campaign_id": 1, "area_id": 5, "campaign_id": 37,
                                 "start_date": "2024-05-01 00:00:00", "end_date": "2024-06-01 00:00:00"}})");
    auto costs = [] {
        std::vector<int> out;
        for (int id = 1; id <= 6; ++id) out.push_back(QuestMaster::_instance->getValueFromPrimaryKey(id)->getCost());
        return out;
    };
    GameUtils::setFixedNow(at("2024-05-14 12:00:00"));
    // Halves are rounded down but never below 1: 9 gives 4, 1 gives 1, and even the free quest 4
    // costs 1 while the campaign runs.
    EXPECT_EQ(costs(), (std::vector<int>{4, 1, 1, 1, 5, 9})) << "quest 6 is in another area";
    // The campaign is already over at the exact moment of end_date, so the full costs return.
    GameUtils::setFixedNow(at("2024-06-01 00:00:00"));
    EXPECT_EQ(costs(), (std::vector<int>{9, 2, 1, 0, 10, 9}));
    EXPECT_EQ(QuestMaster::_instance->getValueFromPrimaryKey(99)->getCost(), 0) << "the default row";
}

TEST_F(QuestMasterTest, NextAndClearFollowThePlayersQuests) {
    fill<QuestMaster>(R"({"update_time": 1, "1": {"quest_id": 1}, "2": {"quest_id": 2}, "3": {"quest_id": 3},
                          "4": {"quest_id": 4}, "5": {"quest_id": 5}})");
    fill<StageMaster>(R"({"update_time": 1, "10": {"stage_id": 10, "quest_ids": "1:2:3"}})");
    // Quest 3 is in a stage but has no entry here, and quest 4 has an entry but no stage; neither
    // may count as next.
    fill<UserQuest>(R"({"update_time": 1, "a": {"quest_id": 1, "state": 3}, "b": {"quest_id": 2, "state": 1},
                        "d": {"quest_id": 4, "state": 2}})");
    struct Case {
        int questId;
        bool next;
        bool clear;
    };
    // State 3 makes quest 1 clear and so no longer next, while quest 2 with state 1 is next
    // because stage 10 lists it.
    const Case cases[] = {
        {1, false, true},   // cleared
        {2, true, false},   // open, in a stage
        {3, false, false},  // not open
        {4, false, false},  // open but in no stage
        {5, false, false},
        {99, false, false}, // the default row, and the player holds no quest 0
    };
    for (const Case& c : cases) {
        const QuestMasterValueEx* row = QuestMaster::_instance->getValueFromPrimaryKey(c.questId);
        EXPECT_EQ(row->isNext(), c.next) << c.questId;
        EXPECT_EQ(row->isClear(), c.clear) << c.questId;
    }
}

TEST_F(QuestMasterTest, ContinueFlag) {
    fill<QuestMaster>(R"({"update_time": 1, "1": {"quest_id": 1, "continue_flg": 1}, "2": {"quest_id": 2}})");
    EXPECT_TRUE(QuestMaster::isContinue(1));
    EXPECT_FALSE(QuestMaster::isContinue(2));
    EXPECT_FALSE(QuestMaster::isContinue(0)) << "no row 0";
    // The overload for a row reads the flag from the row itself. The row belongs to the table, so
    // it must not be used after destroyInstance() below.
    EXPECT_TRUE(QuestMaster::isContinue(*QuestMaster::_instance->getValueFromPrimaryKey(1)));
    QuestMaster::destroyInstance();
    // The static call makes the missing instance itself, and its empty table answers false even
    // for quest 1, which was true before.
    EXPECT_FALSE(QuestMaster::isContinue(1)) << "made on first use, empty";
}

TEST_F(QuestMasterTest, RowsReadEveryColumn) {
    // Columns may arrive as text or as numbers: actpt is the text "12" here and reads as the int
    // 12.
    const QuestMasterValueEx row = quest(R"("quest_id": 7, "name": "草原〜旅立ち", "type": 3, "actpt": "12",
        "speed_reward": "8:1:1", "speed_reward_turn": 5, "no_continue_reward": "1:5:0", "clear_reward": "0:100:0",
        "rank_clear_turn": "5:10:15", "entry_conversation_id": 1, "clear_conversation_id": 2, "stage_effect": 4,
        "bgm_id": 3, "bg_id": 6, "limit_turn": 20, "situation_type": 2, "bg_sky_id": 1, "gimmick_correct_num": 3,
        "enemy_data": "1:1:1", "intrusion_enemy_drop_data": "x")");
    EXPECT_EQ(row.name(), "草原〜旅立ち");
    EXPECT_EQ(row.type(), 3);
    EXPECT_EQ(row.actpt(), 12);
    EXPECT_EQ(row.speed_reward_turn(), 5);
    EXPECT_EQ(row.no_continue_reward(), "1:5:0");
    EXPECT_EQ(row.rank_clear_turn(), "5:10:15");
    EXPECT_EQ(row.stage_effect(), 4);
    EXPECT_EQ(row.limit_turn(), 20);
    EXPECT_EQ(row.gimmick_correct_num(), 3);
    EXPECT_EQ(row.enemy_data(), "1:1:1");
    EXPECT_EQ(row.intrusion_enemy_drop_data(), "x");
    // A text column the reply leaves out reads as an empty text.
    EXPECT_EQ(row.enemy_drop_rate(), "");
    EXPECT_EQ(row.intrusion_type(), "");
    // The texts few quests have, on a copy and on a row without them.
    const QuestMasterValueEx copy = row;
    EXPECT_EQ(copy.intrusion_enemy_drop_data(), "x");
    const QuestMasterValueEx plain = quest(R"("quest_id": 8, "enemy_data_side_story_chara": "", "intrusion_num": 0)");
    // A number 0 is kept as the text "0", which differs from the empty text of a missing column.
    EXPECT_EQ(plain.intrusion_num(), "0") << "a number reads as its text";
    EXPECT_EQ(plain.enemy_data_side_story_chara(), "");
    EXPECT_EQ(quest(R"("quest_id": 9)").intrusion_enemy_data(), "");
}

}  // namespace
