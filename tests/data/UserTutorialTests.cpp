/*
 * Checks that each tutorial request posts to its own path and stores from the reply only the field
 * it is about. The fixture fills the tutorial record, the gold and one quest with known values,
 * and a double takes the place of the quest flow and logs what it is handed. A test sends a
 * request, steps frames until the client is idle and then compares the record with those values.
 * Replies are scripted where the server's account would not give the wanted step, flags or gap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "core/HttpClientEx.h"
#include "QuestFlowDouble.h"
#include "data/user/UserData.h"
#include "data/user/UserQuest.h"
#include "data/user/UserTutorial.h"
#include "ui/RegistManager.h"

namespace {

using datatest::fill;

// The tutorial requests against the local server, from main step 3 with the first and third
// screen tutorials of group 1 cleared.
class TutorialTest : public datatest::ServerTest {
protected:
    // Resets the server and fills the tables by hand, so client and server need not agree at the
    // start: the client holds step 3 whatever the account says. Flags 5 are the bits 1 and 4.
    void SetUp() override {
        ServerTest::SetUp();
        ASSERT_TRUE(server->reset());
        flow = datatest::QuestFlowDouble::install();
        tutorial = fill<UserTutorial>(R"({"update_time": 1, "1": {"own_id": 1001, "main_step": 3, "sub1_flags": 5}})");
        fill<UserData>(R"({"update_time": 1, "1": {"game_money": 5000}})");
        fill<UserQuest>(R"({"update_time": 1, "1": {"quest_id": 1001}})");
    }
    // The double is taken out before the base class tears down the rest, so that it does not stay
    // installed for later tests.
    void TearDown() override {
        datatest::QuestFlowDouble::uninstall();
        ServerTest::TearDown();
    }
    // Looks the record up on each call, so a check after a reply reads what is stored then.
    const UserTutorialValue& record() const { return *tutorial->getValue(); }
    int gold() const { return UserData::_instance->getValue()->getGameMoney(); }

    datatest::QuestFlowDouble* flow = nullptr;
    UserTutorial* tutorial = nullptr;
};

TEST_F(TutorialTest, EachStepOfTheRoadStoresTheRepliedStep) {
    // The lambdas capture nothing, which lets them be kept as plain function pointers.
    struct Case {
        const char* path;
        void (*send)(UserTutorial*);
        int step;
    };
    // The reply's step replaces the stored one, lower or not. The replies are scripted: the
    // account's server raises the step and never lowers it.
    const Case cases[] = {
        {UserTutorial::kClearBattle2Path, [](UserTutorial* t) { t->sendClearBattle2Request(); }, 5},
        {UserTutorial::kClearProloguePath, [](UserTutorial* t) { t->sendClearPrologueRequest(); }, 1},
        {UserTutorial::kClearInputNamePath, [](UserTutorial* t) { t->sendClearInputNameRequest(); }, 2},
        {UserTutorial::kClearMainStoryPath, [](UserTutorial* t) { t->sendClearMainStoryRequest(); }, 3},
        {UserTutorial::kClearBattle1Path, [](UserTutorial* t) { t->sendClearBattle1Request(); }, 4},
        {UserTutorial::kClearGachaPath, [](UserTutorial* t) { t->sendClearGachaRequest(); }, 6},
    };
    // From step 3 the replies run 5, 1, 2, 3, 4, 6. Each differs from the step before it, so every
    // pass shows a store, and the drop from 5 to 1 shows that the higher step is not kept.
    for (const Case& c : cases) {
        ASSERT_TRUE(server->script(c.path, "[{\"result\": {\"main_step\": " + std::to_string(c.step) + "}}]"));
        c.send(tutorial);
        ASSERT_TRUE(stepUntilIdle()) << c.path;
        EXPECT_EQ(server->received(c.path).size(), 1u) << c.path;
        EXPECT_EQ(record().main_step, c.step) << c.path;
    }
    int done = 0;
    // Not scripted: the step 7 is the server's own answer.
    tutorial->sendClearMainTutorialRequest([&done] { ++done; });
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(record().main_step, 7);
    EXPECT_EQ(done, 1);
    // The callback may be null; the request still has to run to its end.
    tutorial->sendClearMainTutorialRequest(nullptr);
    ASSERT_TRUE(stepUntilIdle());
    // None of the main steps touched the flags of the screen tutorials.
    EXPECT_EQ(record().sub1_flags, 5);
}

// The server's account "tutorial" (step 3, the first lesson won, 5,000 gold) skips the second
// lesson: the server pays it (300 gold and the 300 its enemies drop) and the reply's result is
// applied as a played battle's.
TEST_F(TutorialTest, ASkippedBattleAppliesItsResult) {
    // Chooses the account the server answers for, so it has to come before the request.
    RegistManager::getOrCreate()->useAccountInMemory("fixture-tutorial");
    int done = 0;
    tutorial->sendSkipBattleRequest([&done] { ++done; });
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(record().main_step, 5) << "the server raises the step to 5";
    EXPECT_EQ(gold(), 5600) << "the result's balances";
    // The fixture filled in a single quest; the result brings the list to three.
    EXPECT_EQ(UserQuest::_instance->getValueMax(), 3) << "both lessons and the quest the second opens";
    // The log shows that the result went on to the quest flow, and in which order.
    EXPECT_EQ(flow->log, (std::vector<std::string>{"ranking", "rank 1"})) << "handed to the quest result";
    EXPECT_EQ(done, 1);

    // Without "result" only the step changes.
    ASSERT_TRUE(server->script(UserTutorial::kSkipBattlePath, R"([{"result": {"main_step": 2}}])"));
    tutorial->sendSkipBattleRequest([&done] { ++done; });
    ASSERT_TRUE(stepUntilIdle());
    // The step falls from 5 to 2 because the reply's value is stored as it is. The gold, the
    // quests and the log's source are left alone, yet the callback still runs, so the count
    // reaches 2.
    EXPECT_EQ(record().main_step, 2);
    EXPECT_EQ(gold(), 5600);
    EXPECT_EQ(UserQuest::_instance->getValueMax(), 3);
    EXPECT_EQ(done, 2);
}

TEST_F(TutorialTest, ScreenTutorialsStoreTheirGroupsFlags) {
    std::vector<bool> heard;
    tutorial->sendClearSub1Request(PHPDefine::kSub1TutorialEsoteric, [&heard](bool all) { heard.push_back(all); });
    ASSERT_TRUE(stepUntilIdle());
    // Only the bit of this tutorial is posted. The reply brings the whole word, 1 + 4 + 8 = 13,
    // and that is what gets stored.
    EXPECT_EQ(sent(UserTutorial::kClearSub1Path).at("f").asInt(), 8);
    EXPECT_EQ(record().sub1_flags, 1 | 4 | 8) << "the account's word with the new bit";
    EXPECT_EQ(heard, std::vector<bool>{false});

    // The flags are the same 13 as before, so what changes is the value passed to the callback:
    // true this time.
    ASSERT_TRUE(server->script(UserTutorial::kClearSub1Path, R"([{"result": {"sub1_flags": 13, "is_all_cleared": 1}}])"));
    tutorial->sendClearSub1Request(PHPDefine::kSub1TutorialMainStatus, [&heard](bool all) { heard.push_back(all); });
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(record().sub1_flags, 13);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    // Nobody listens: "is_all_cleared" is not needed.
    ASSERT_TRUE(server->script(UserTutorial::kClearSub1Path, R"([{"result": {"sub1_flags": 15}}])"));
    tutorial->sendClearSub1Request(PHPDefine::kSub1TutorialAvatarSewing, nullptr);
    ASSERT_TRUE(stepUntilIdle());
    // 15 is 13 with bit 2 added, stored although no one is told.
    EXPECT_EQ(record().sub1_flags, 15);

    tutorial->sendClearSub2Request(PHPDefine::kSub2TutorialAreaSelect);
    ASSERT_TRUE(stepUntilIdle());
    // The same bit value as in group 1 above, but sent to another path and stored in the group's
    // own word, so the two do not mix.
    EXPECT_EQ(sent(UserTutorial::kClearSub2Path).at("f").asInt(), 8);
    EXPECT_EQ(record().sub2_flags, 8);
    EXPECT_EQ(record().main_step, 3);
}

// A reply that lacks a needed field is refused as a whole: nothing in it is stored, the callback
// does not run, and one failure is reported. The other fields carry values unlike the fixture's,
// such as 1 gold or step 9, so that a partial store would show.
TEST_F(TutorialTest, AReplyLackingItsFieldIsAnUnexpectedError) {
    struct Case {
        const char* path;
        const char* reply;
        void (*send)(UserTutorial*, int*);
    };
    const Case cases[] = {
        {UserTutorial::kClearBattle1Path, R"({"sub1_flags": 1})",
         [](UserTutorial* t, int*) { t->sendClearBattle1Request(); }},
        {UserTutorial::kSkipBattlePath, R"({"result": {"game_money": 1}})",
         [](UserTutorial* t, int* done) { t->sendSkipBattleRequest([done] { ++*done; }); }},
        {UserTutorial::kClearSub1Path, R"({"is_all_cleared": 1})",
         [](UserTutorial* t, int*) { t->sendClearSub1Request(PHPDefine::kSub1TutorialCastle, nullptr); }},
        {UserTutorial::kClearSub1Path, R"({"sub1_flags": 4096})",
         [](UserTutorial* t, int* done) {
             // Here the flags are present and only "is_all_cleared" is missing. With a callback
             // that field is required, so even the 4096 must not be stored; with a null callback
             // the same reply would do.
             t->sendClearSub1Request(PHPDefine::kSub1TutorialCastle, [done](bool) { ++*done; });
         }},
        {UserTutorial::kClearSub2Path, R"({"main_step": 9})",
         [](UserTutorial* t, int*) { t->sendClearSub2Request(PHPDefine::kSub2TutorialStageSelect1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(server->script(c.path, std::string(R"([{"result": )") + c.reply + "}]"));
        int done = 0;
        // The client's count runs on from case to case, so each pass compares with the value
        // before its own request.
        const int reported = HttpClientEx::getInstance()->reportedFailureCount();
        c.send(tutorial, &done);
        ASSERT_TRUE(stepUntilIdle());
        EXPECT_EQ(HttpClientEx::getInstance()->reportedFailureCount(), reported + 1);
        // Each pass has to answer its popup, or it would still be up when the next case sends its
        // request.
        ASSERT_TRUE(answerStartOverPopup("UnexpectedErrorPopup"));
        EXPECT_EQ(done, 0);
        EXPECT_EQ(record().main_step, 3);
        EXPECT_EQ(record().sub1_flags, 5);
        EXPECT_EQ(record().sub2_flags, 0);
        EXPECT_EQ(gold(), 5000);
    }
}

}  // namespace
