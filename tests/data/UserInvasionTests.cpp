/*
 * Exercises how finished invasions are found and collected, and how an invasion is entered or
 * given up. A stage counts as finished by joining the progress in the invasion rows, the count in
 * the stage master and the stage list of the area set in the quest flow double. Requests go to the
 * local server, whose reply brings new invasion rows; a collection also brings quest rows and has
 * the flow clear and release a quest. Since replies arrive over later frames, a test sends, steps
 * until idle and then reads the tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "QuestFlowDouble.h"
#include "data/master/AreaMaster.h"
#include "data/master/StageMaster.h"
#include "data/user/UserInvasion.h"
#include "data/user/UserQuest.h"

namespace {

using datatest::fill;

// Area 1 holds stages 1 to 3, area 2 stage 4. Stage 1 (quests 1001, 1002) and stage 2 (no
// quests) are finished, stage 3 is one short, stage 4 is finished in the other area.
class InvasionTest : public datatest::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        ASSERT_TRUE(server->reset());
        flow = datatest::QuestFlowDouble::install();
        flow->areaId = 1;
        fill<AreaMaster>(R"({"update_time": 1, "1": {"area_id": 1, "stage_ids": "1:2:3"},
                                               "2": {"area_id": 2, "stage_ids": "4"}})");
        fill<StageMaster>(R"({"update_time": 1,
            "1": {"stage_id": 1, "quest_ids": "1001:1002", "invasion_num": 4},
            "2": {"stage_id": 2, "quest_ids": "", "invasion_num": 2},
            "3": {"stage_id": 3, "quest_ids": "1005", "invasion_num": 5},
            "4": {"stage_id": 4, "quest_ids": "1007", "invasion_num": 1}})");
        fill<UserQuest>(R"({"update_time": 1, "1": {"quest_id": 1001}, "2": {"quest_id": 1002}})");
        invasions = fill<UserInvasion>(kInvasions);
    }
    void TearDown() override {
        datatest::QuestFlowDouble::uninstall();
        ServerTest::TearDown();
    }

    // Row 1 is stage 2 and row 2 is stage 1, so a result in stage order cannot come from the order
    // of the rows.
    static constexpr const char* kInvasions = R"({"update_time": 1,
        "1": {"stage_id": 2, "progress": 2, "id1": 5},
        "2": {"stage_id": 1, "progress": 4, "id1": 2, "id3": 4},
        "3": {"stage_id": 3, "progress": 4, "id1": 2, "id5": 7},
        "4": {"stage_id": 4, "progress": 9}})";

    datatest::QuestFlowDouble* flow = nullptr;
    UserInvasion* invasions = nullptr;
};

TEST_F(InvasionTest, FinishedInvasionsAndCommittedCharacters) {
    // Stage 1 has 4 of 4 and stage 2 has 2 of 2, so both count; stage 3 has 4 of 5 and does not.
    // Stage 4 is finished with 9 of 1 but is not in area 1.
    EXPECT_EQ(invasions->getClearStageIds(), (std::vector<int>{1, 2})) << "progress equal to the count is finished";
    flow->areaId = 2;
    EXPECT_EQ(invasions->getClearStageIds(), (std::vector<int>{4}));
    flow->areaId = 0;
    EXPECT_TRUE(invasions->getClearStageIds().empty()) << "no area chosen";
    // The area does not matter here (it is 0). Members are gathered stage by stage and slot by
    // slot, with empty slots left out: 2 and 4 from stage 1, 5 from stage 2, 2 and 7 from stage 3.
    EXPECT_EQ(invasions->getCharaList(), (std::vector<int>{2, 4, 5, 2, 7})) << "a character in two invasions twice";
    fill<UserInvasion>(R"({"update_time": 1})");
    EXPECT_TRUE(UserInvasion::_instance->getCharaList().empty());
}

// The stages here are the test's own, not the account's: the invasion requests get the committed
// replies of their paths (the server's tests hold its own answers to the account).
TEST_F(InvasionTest, OneCallCollectsTheLowerFinishedStage) {
    ASSERT_TRUE(datatest::answerFromFixture(*server, UserInvasion::kSuccessConfPath));
    int done = 0;
    // Two stages are finished, but one call posts one of them. The return value is 1 for a request
    // sent and 0 for none; it is not the stage id, as collecting stage 2 returns 1 too.
    EXPECT_EQ(invasions->successRequest([&done] { ++done; }), 1);
    ASSERT_TRUE(stepUntilIdle());
    ASSERT_EQ(server->received(UserInvasion::kSuccessConfPath).size(), 1u);
    EXPECT_EQ(sent(UserInvasion::kSuccessConfPath).at("stage_id").asInt(), 1);
    // The flow gets the first quest of the stage's list, 1001 out of "1001:1002".
    EXPECT_EQ(flow->log, (std::vector<std::string>{"clear 1001", "release 1001"}));
    EXPECT_EQ(flow->releaseBefore, (std::vector<int>{1001, 1002})) << "the quests held before the reply";
    EXPECT_EQ(UserQuest::_instance->getValueMax(), 3);
    EXPECT_EQ(done, 1);
    // The reply's table has no invasion left: nothing more to collect.
    EXPECT_EQ(invasions->getValueMax(), 0);
    EXPECT_EQ(invasions->successRequest([&done] { ++done; }), 0);
    EXPECT_EQ(server->received(UserInvasion::kSuccessConfPath).size(), 1u);
}

TEST_F(InvasionTest, AStageWithoutQuestsClearsQuestZero) {
    ASSERT_TRUE(datatest::answerFromFixture(*server, UserInvasion::kSuccessConfPath));
    // Progress 3 against a count of 2 is still finished, so going past the count does not lose the
    // stage. Its empty quest list yields quest id 0.
    invasions = fill<UserInvasion>(R"({"update_time": 1, "1": {"stage_id": 2, "progress": 3}})");
    EXPECT_EQ(invasions->successRequest(nullptr), 1);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(flow->clearQuestId, 0);
    EXPECT_EQ(flow->log, (std::vector<std::string>{"clear 0", "release 0"}));
}

TEST_F(InvasionTest, NothingFinishedSendsNothing) {
    int done = 0;
    // Area 3 has no row in the area master, so no stage can match however far the invasions have
    // come.
    flow->areaId = 3;
    EXPECT_EQ(invasions->successRequest([&done] { ++done; }), 0);
    fill<UserInvasion>(R"({"update_time": 1})");
    flow->areaId = 1;
    EXPECT_EQ(UserInvasion::_instance->successRequest([&done] { ++done; }), 0);
    // A few frames are run so that a request queued by mistake would have reached the server
    // before the checks.
    frames.step(3);
    EXPECT_TRUE(server->received(UserInvasion::kSuccessConfPath).empty());
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(flow->log.empty());
}

TEST_F(InvasionTest, EntryAndEscapeRefreshFromTheReply) {
    ASSERT_TRUE(datatest::answerFromFixture(*server, UserInvasion::kEntryPath, 2));
    ASSERT_TRUE(datatest::answerFromFixture(*server, UserInvasion::kFailureConfPath));
    // Each pair is a slot and the u_id put in it. The slot number names the parameter, so {2, 12}
    // is sent as "id2" whatever its place in the list.
    invasions->entryRequest(6, {{2, 12}, {1, 11}});
    ASSERT_TRUE(stepUntilIdle());
    engine::ValueMap params = sent(UserInvasion::kEntryPath);
    EXPECT_EQ(params.at("stage_id").asInt(), 6);
    EXPECT_EQ(params.at("id1").asInt(), 11);
    EXPECT_EQ(params.at("id2").asInt(), 12);
    EXPECT_EQ(invasions->getValueFromPrimaryKey(6)->id2(), 12);
    // Four rows were loaded and two remain: the reply's table takes the place of the old rows
    // instead of being merged into them.
    EXPECT_EQ(invasions->getValueMax(), 2);

    invasions->entryRequest(7, {});
    ASSERT_TRUE(stepUntilIdle());
    // The index counts from 0, so 1 picks the second entry request. With no members the slot
    // parameters are absent, not sent as 0.
    params = sent(UserInvasion::kEntryPath, 1);
    EXPECT_EQ(params.count("id1"), 0u);
    EXPECT_EQ(params.at("stage_id").asInt(), 7);

    invasions->escapeRequest(7);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(sent(UserInvasion::kFailureConfPath).at("stage_id").asInt(), 7);
    EXPECT_EQ(invasions->getValueMax(), 1);
    EXPECT_EQ(invasions->getValueFromPrimaryKey(1)->progress(), 4);
}

TEST_F(InvasionTest, AFailedCollectionLeavesTheTables) {
    ASSERT_TRUE(server->script(UserInvasion::kSuccessConfPath, R"([{"code": 3}])"));
    int done = 0;
    EXPECT_EQ(invasions->successRequest([&done] { ++done; }), 1);
    ASSERT_TRUE(stepUntilFailed());
    ASSERT_TRUE(answerStartOverPopup("UnexpectedErrorPopup"));
    EXPECT_EQ(done, 0);
    // A failed reply applies nothing: the four invasions and two quests of the set-up are still
    // there, and neither the completion nor the flow is called.
    EXPECT_EQ(invasions->getValueMax(), 4);
    EXPECT_EQ(UserQuest::_instance->getValueMax(), 2);
    EXPECT_TRUE(flow->log.empty());
}

}  // namespace
