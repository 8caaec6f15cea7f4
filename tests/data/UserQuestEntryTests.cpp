/*
 * Follows a quest from entry through continue, game over or retire to its result, using the local
 * server and a double of the quest flow. The entry row supplies the drop data and the flow the
 * battle's statistics; the quest's type decides which endpoint gets them. A successful reply is
 * applied to the user tables key by key, with calls into the flow on the way and the completion at
 * the end. A failed one must change nothing. The last test reads the entry's packed drop strings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "QuestFlowDouble.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserCharacterAwake.h"
#include "data/user/UserData.h"
#include "data/user/UserEsoteric.h"
#include "data/user/UserEvent.h"
#include "data/user/UserFriend.h"
#include "data/user/UserInvasion.h"
#include "data/user/UserItem.h"
#include "data/user/UserQuest.h"
#include "data/user/UserQuestEntry.h"
#include "data/user/UserStage.h"
#include "data/user/UserStatus.h"
#include "ui/RegistManager.h"

namespace {

using datatest::fill;

// A battle of quest 1002 in progress, against the local server's quest replies, over a player
// (on the server, the account "result", whose entry waits for this battle's result) with two quests, two characters, level 12, 30 rings and no friends, invasions or esoterics.
class QuestEntryTest : public datatest::ServerTest {
protected:
    // The account is chosen after the reset and before any request, so the server answers for the
    // player these tables describe. Each table a reply can touch is filled, even if with no rows,
    // so that later counts start from known numbers.
    void SetUp() override {
        ServerTest::SetUp();
        ASSERT_TRUE(server->reset());
        RegistManager::getOrCreate()->useAccountInMemory("fixture-result");
        flow = datatest::QuestFlowDouble::install();
        entry = fill<UserQuestEntry>(R"({"update_time": 1, "1": {"own_id": 1001, "quest_id": 1002,
            "enemy_drop_data": "8:1:1,0,7:12:2_0,0:300", "enemy_drop_chest_data": "3:0:5,,7"}})");
        fill<UserData>(R"({"update_time": 1, "1": {"game_money": 5000, "ring_num": 30, "friend_point": 250}})");
        fill<UserStatus>(R"({"update_time": 1, "1": {"own_id": 1001, "lv": 12, "esoteric_id": 1}})");
        fill<UserQuest>(R"({"update_time": 1, "1": {"quest_id": 1001}, "2": {"quest_id": 1002}})");
        fill<UserStage>(R"({"update_time": 1, "1": {"stage_id": 1, "difficulty": 1}})");
        fill<UserCharacter>(R"({"update_time": 1, "1": {"u_id": 1, "character_id": 1}, "2": {"u_id": 2, "character_id": 3}})");
        fill<UserFriend>(R"({"update_time": 1})");
        fill<UserInvasion>(R"({"update_time": 1})");
        fill<UserEsoteric>(R"({"update_time": 1})");
        fill<UserItem>(R"({"update_time": 1, "1": {"item_id": 1, "num": 10}})");
        fill<UserEvent>(R"({"update_time": 1})");
        fill<UserCharacterAwake>(R"({"update_time": 1})");
    }
    void TearDown() override {
        datatest::QuestFlowDouble::uninstall();
        ServerTest::TearDown();
    }
    // What the tables hold at a moment of the result.
    static std::string tables() {
        // One line holds the state of all the tables a result can change, so a single string
        // comparison shows both what has changed and what has not yet. The tables are read through
        // their current instances at the moment of the call.
        return "lv " + std::to_string(UserStatus::_instance->getValue()->getLv()) + " ring " +
               std::to_string(UserData::_instance->getValue()->getRingNum()) + " friends " +
               std::to_string(UserFriend::_instance->getValueMax()) + " invasions " +
               std::to_string(UserInvasion::_instance->getValueMax()) + " esoterics " +
               std::to_string(UserEsoteric::_instance->getValueMax()) + " characters " +
               std::to_string(UserCharacter::_instance->getValueMax()) + " quests " +
               std::to_string(UserQuest::_instance->getValueMax()) + " stages " +
               std::to_string(UserStage::_instance->getValue().size()) + " exp " +
               std::to_string(UserQuestEntry::_instance->getValue()->add_exp());
    }
    size_t received(const char* path) const { return server->received(path).size(); }

    datatest::QuestFlowDouble* flow = nullptr;
    UserQuestEntry* entry = nullptr;
};

TEST_F(QuestEntryTest, TheResultEndpointFollowsTheQuest) {
    struct Case {
        bool characterQuest;
        int eventId;
        const char* path;
        bool sendsId;
        bool runsDone;
    };
    // The character quest flag outranks the event id: with both set, the first case goes to the
    // character endpoint. Of the three endpoints the event one sends an id, and the plain one runs
    // the completion.
    const Case cases[] = {
        {true, 4, UserQuestEntry::kCharacterQuestResultPath, false, false},
        {true, 0, UserQuestEntry::kCharacterQuestResultPath, false, false},
        {false, 4, UserQuestEntry::kEventQuestResultPath, true, false},
        {false, 0, UserQuestEntry::kResultPath, false, true},
    };
    // The id posted for an event quest is this management id, 41, and not the event id 4 that
    // selects the endpoint.
    flow->eventManagementId = 41;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The reset also empties the server's record of requests; without it the counts below
        // would add up over the cases. The event and awake tables are emptied for the same reason.
        ASSERT_TRUE(server->reset());
        fill<UserEvent>(R"({"update_time": 1})");
        fill<UserCharacterAwake>(R"({"update_time": 1})");
        flow->characterQuest = c.characterQuest;
        flow->eventId = c.eventId;
        int done = 0;
        ASSERT_TRUE(entry->battleResultRequest([&done] { ++done; }));
        ASSERT_TRUE(stepUntilIdle());
        ASSERT_EQ(server->received(c.path).size(), 1u);
        // Adding up the three endpoints shows that the result went to the expected one and to no
        // other.
        const int requests = static_cast<int>(received(UserQuestEntry::kResultPath) +
                                              received(UserQuestEntry::kCharacterQuestResultPath) +
                                              received(UserQuestEntry::kEventQuestResultPath));
        EXPECT_EQ(requests, 1);
        const engine::ValueMap params = sent(c.path);
        EXPECT_EQ(params.count("id"), c.sendsId ? 1u : 0u);
        if (c.sendsId) EXPECT_EQ(params.at("id").asInt(), 41);
        EXPECT_EQ(done, c.runsDone ? 1 : 0);
        // Each result takes the reply's quest tables; the character and event ones their own table too.
        EXPECT_EQ(UserQuest::_instance->getValueMax(), 3);
        EXPECT_EQ(UserCharacterAwake::_instance->getValueMax(), c.path == UserQuestEntry::kCharacterQuestResultPath ? 1 : 0);
        EXPECT_EQ(UserEvent::_instance->getValueMax(), c.path == UserQuestEntry::kEventQuestResultPath ? 1 : 0);
    }
}

TEST_F(QuestEntryTest, TheResultSendsTheBattlesStatistics) {
    flow->clearTurn = 7;
    flow->speedRewardTurn = 9;
    // Keys are skills and values their uses. The request carries just the values, in key order and
    // with zeros kept, so a position still identifies a skill: "3:0".
    flow->skillUseCnt = {{1, 3}, {2, 0}};
    flow->esotericUseCnt = 2;
    flow->kills = {{PHPDefine::kCharacterKindDemon, 4}, {PHPDefine::kCharacterKindYokai, 1}};
    flow->killWithSkill = 5;
    ASSERT_TRUE(entry->battleResultRequest(nullptr));
    ASSERT_TRUE(stepUntilIdle());
    const engine::ValueMap params = sent(UserQuestEntry::kResultPath);
    // The drop data goes back exactly as the entry received it, unparsed.
    EXPECT_EQ(params.at("drop_data").asString(), "8:1:1,0,7:12:2_0,0:300");
    EXPECT_EQ(params.at("clear_turn").asInt(), 7);
    EXPECT_EQ(params.at("speed_reward_turn").asInt(), 9);
    EXPECT_EQ(params.at("skill_use_cnt").asString(), "3:0");
    EXPECT_EQ(params.at("esoteric_use_cnt").asInt(), 2);
    EXPECT_EQ(params.at("skill_kill").asInt(), 5);
    // The kills are a nested map whose keys are the kind numbers written as text, "1" for demons
    // and "2" for yokai.
    const engine::ValueMap& kills = params.at("chara_kind_kill_counts").asValueMap();
    EXPECT_EQ(kills.size(), 2u);
    EXPECT_EQ(kills.at("1").asInt(), 4);
    EXPECT_EQ(kills.at("2").asInt(), 1);

    EXPECT_EQ(UserQuestEntry::joinSkillUseCnt({}), "");
    // The pairs are given out of order and still come out by key, 3 for key 1 and then 0 for key
    // 2.
    EXPECT_EQ(UserQuestEntry::joinSkillUseCnt({{2, 0}, {1, 3}}), "3:0") << "ascending keys";
    EXPECT_EQ(UserQuestEntry::joinSkillUseCnt({{5, 12}}), "12");
}

TEST_F(QuestEntryTest, AResultReplyAppliesItsKeysInOrder) {
    // The sample reply of the Part's shape, which carries every key; the account's own result
    // (checked by the server's tests) carries only what the battle changed.
    std::ifstream file(std::string(MIVY_SERVER_DATA_DIR) + "/quest/result.json");
    std::stringstream sample;
    sample << file.rdbuf();
    // A file that cannot be opened reads as an empty string, so this stops the test before a
    // broken reply is scripted.
    ASSERT_FALSE(sample.str().empty());
    ASSERT_TRUE(server->script(UserQuestEntry::kResultPath, "[{\"result\": " + sample.str() + "}]"));
    // The flow double runs the probe whenever the result code calls it and logs the text beside
    // the call. This shows which tables had been updated at that moment, not just at the end.
    flow->probe = [] { return tables(); };
    std::string atDone;
    ASSERT_TRUE(entry->battleResultRequest([&atDone] { atDone = tables(); }));
    ASSERT_TRUE(stepUntilIdle());
    // Quests, stage, entry, rewards and balances come before the ranking; the status before the
    // rank; friends, invasions, characters and esoterics after it; the completion last.
    EXPECT_EQ(flow->log, (std::vector<std::string>{
                             "ranking | lv 12 ring 31 friends 0 invasions 0 esoterics 0 characters 3 quests 3 stages 2 exp 120",
                             "rank 2 | lv 13 ring 31 friends 0 invasions 0 esoterics 0 characters 3 quests 3 stages 2 exp 120",
                         }));
    EXPECT_EQ(atDone, "lv 13 ring 31 friends 1 invasions 1 esoterics 1 characters 3 quests 3 stages 2 exp 120");
    EXPECT_EQ(flow->rank, 2);
    // "ring" of the balances step comes after the rewards' "ring_num".
    EXPECT_EQ(UserData::_instance->getValue()->getRingNum(), 31);
    EXPECT_EQ(UserData::_instance->getValue()->getGameMoney(), 5300);
    EXPECT_EQ(UserData::_instance->getValue()->getFriendPoint(), 260);
    // The stage table has two keys, stage 2 and difficulty 1; this row came with the reply.
    EXPECT_EQ(UserStage::_instance->getValueFromPrimaryKey(2, 1)->user_lv(), 13);
    EXPECT_EQ(UserItem::_instance->getValueFromPrimaryKey(1)->getNum(), 11);
    EXPECT_EQ(entry->getValue()->add_exp(), 120);
}

TEST_F(QuestEntryTest, APartialReplyChangesOnlyWhatItCarries) {
    // With "rank" as the reply's one key, the flow gets its rank and each other step must be
    // skipped, not run with empty data that would wipe a table.
    ASSERT_TRUE(server->script(UserQuestEntry::kResultPath, R"([{"result": {"rank": 1}}])"));
    ASSERT_TRUE(entry->battleResultRequest(nullptr));
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(flow->rank, 1);
    EXPECT_EQ(tables(), "lv 12 ring 30 friends 0 invasions 0 esoterics 0 characters 2 quests 2 stages 1 exp 0");
    EXPECT_EQ(entry->getValue()->quest_id(), 1002);
}

TEST_F(QuestEntryTest, AFailedRequestLeavesTheTablesAndSkipsTheCompletion) {
    for (const char* path : {UserQuestEntry::kResultPath, UserQuestEntry::kContinuePath}) {
        ASSERT_TRUE(server->script(path, R"([{"code": 3}])"));
    }
    int done = 0;
    ASSERT_TRUE(entry->battleResultRequest([&done] { ++done; }));
    ASSERT_TRUE(stepUntilFailed());
    ASSERT_TRUE(answerStartOverPopup("UnexpectedErrorPopup"));
    // The continue is accepted after the failed result, so a failure must leave the entry ready
    // for another request.
    ASSERT_TRUE(entry->battleContinueRequest([&done] { ++done; }));
    ASSERT_TRUE(stepUntilFailed());
    ASSERT_TRUE(answerStartOverPopup("UnexpectedErrorPopup"));
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(flow->log.empty());
    // The same text as for the untouched set-up: level 12, two quests, one stage and no
    // experience.
    EXPECT_EQ(tables(), "lv 12 ring 30 friends 0 invasions 0 esoterics 0 characters 2 quests 2 stages 1 exp 0");
    EXPECT_EQ(entry->getValue()->continue_cnt(), 0);
}

TEST_F(QuestEntryTest, EntryContinueGameOverAndRetire) {
    std::vector<std::string> done;
    // The arguments are the quest, the friend's own id, the u_id of the friend's unit and the
    // completion.
    ASSERT_TRUE(entry->battleEntryRequest(1003, 2001, 77, [&done] { done.push_back("entry"); }));
    ASSERT_TRUE(stepUntilIdle());
    const engine::ValueMap params = sent(UserQuestEntry::kEntryPath);
    EXPECT_EQ(params.at("quest_id").asInt(), 1003);
    EXPECT_EQ(params.at("friend_own_id").asInt(), 2001);
    EXPECT_EQ(params.at("friend_unit_uid").asInt(), 77);
    // The reply's entry replaces the one for quest 1002 loaded by the set-up, and the steps below
    // build on it.
    EXPECT_EQ(entry->getValue()->quest_id(), 1003);
    // The status is the account's own, with the quest's action point paid (full 30, quest 1003
    // costs 1).
    EXPECT_EQ(UserStatus::_instance->getValue()->getLv(), 12);
    EXPECT_EQ(UserStatus::_instance->getValue()->getActpt(), 29);

    ASSERT_TRUE(entry->battleContinueRequest([&done] { done.push_back("continue"); }));
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(entry->getValue()->continue_cnt(), 1);
    EXPECT_EQ(UserData::_instance->getValue()->getRealMoneyPoint(), 115);
    EXPECT_EQ(UserItem::_instance->getValueFromPrimaryKey(1)->getNum(), 10);

    ASSERT_TRUE(entry->battleGameOverRequest([&done] { done.push_back("game over"); }));
    ASSERT_TRUE(stepUntilIdle());
    // After a game over the entry has no drops left to claim.
    EXPECT_EQ(entry->getValue()->enemy_drop_data(), "");

    const int status = UserStatus::_instance->getValue()->getLv();
    ASSERT_TRUE(entry->battleRetireRequest([&done] { done.push_back("retire"); }));
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(UserStatus::_instance->getValue()->getLv(), status);
    // The completion may be null; the request is sent all the same and nothing is called when the
    // reply arrives.
    ASSERT_TRUE(entry->battleRetireRequest(nullptr));
    ASSERT_TRUE(stepUntilIdle());
    // The list has each completion once and in the order of the requests, with no entry for the
    // null one.
    EXPECT_EQ(done, (std::vector<std::string>{"entry", "continue", "game over", "retire"}));
}

TEST_F(QuestEntryTest, DropsByBattleFlatAndByChest) {
    struct Case {
        const char* drops;
        const char* chests;
        std::vector<std::vector<std::string>> battles;
        std::vector<std::string> flat;
        std::vector<int> chestContents;
    };
    // An underscore separates battles and a comma the enemies in them. By battle, "0" and empty
    // entries are kept, so positions still match the enemies. The flat list drops both but keeps
    // "0:300", which is not a bare "0". Chests split at colons and commas alike and skip zeros and
    // blanks: "3:0:5,,7" gives 3, 5, 7.
    const Case cases[] = {
        {"a,0,b_0,c", "3:0:5,,7", {{"a", "0", "b"}, {"0", "c"}}, {"a", "b", "c"}, {3, 5, 7}},
        {"0,0", "0:0", {{"0", "0"}}, {}, {}},
        {"8:1:1,,0:300", "12", {{"8:1:1", "", "0:300"}}, {"8:1:1", "0:300"}, {12}},
    };
    for (const Case& c : cases) {
        // The drop and chest strings are spliced into the JSON as they are, so a case must not
        // contain quotes or backslashes.
        fill<UserQuestEntry>(std::string(R"({"update_time": 1, "1": {"enemy_drop_data": ")") + c.drops +
                             R"(", "enemy_drop_chest_data": ")" + c.chests + R"("}})");
        EXPECT_EQ(UserQuestEntry::_instance->parseEnemyDropDataByBattleData(), c.battles) << c.drops;
        EXPECT_EQ(UserQuestEntry::_instance->parseEnemyDropDataByResultData(), c.flat) << c.drops;
        EXPECT_EQ(UserQuestEntry::_instance->parseEnemyDropChestData(), c.chestContents) << c.chests;
    }
}

}  // namespace
