/*
 * Sends summon draws, redraws and the decision on a redraw to the local server, then checks every
 * table a reply refreshes: summons, roster, items, balances and campaign steps. SetUp seeds most
 * of these with small known rows, so a change shows as a different count or number. A draw early
 * in the tutorial also triggers a second request that clears the tutorial's gacha step, so those
 * tests look at which paths were requested. The remaining tests cover the undecided redraw's
 * ticker message and replies that are partial or failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "core/HttpClientEx.h"
#include "data/user/UserCampaignGacha.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserGacha.h"
#include "data/user/UserItem.h"
#include "data/user/UserTutorial.h"
#include "ui/WarningTelop.h"

namespace {

using datatest::fill;

// The draw requests against the committed replies of their paths (the server draws from the
// account's own rows; its tests hold it to the account): a draw of summon 3 gives the roster a
// fourth character, the stones 70, the campaign steps one more, and boost count 2.
class UserGachaTest : public datatest::ServerTest {
protected:
    // Known starting values for the later comparisons: one character, 120 stones and campaign step
    // 2. Tutorial step 7 is past the gacha step, so a draw sends no clear request unless a test
    // sets an earlier step.
    void SetUp() override {
        ServerTest::SetUp();
        gachas = fill<UserGacha>(kGachas);
        fill<UserCharacter>(R"({"update_time": 1, "1": {"u_id": 1, "character_id": 1}})");
        fill<UserData>(R"({"update_time": 1, "1": {"real_money_point": 120, "friend_point": 10}})");
        fill<UserCampaignGacha>(R"({"update_time": 1, "1": {"gacha_id": 3, "campaign_id": 2, "step_cnt": 2}})");
        tutorialAt(7);
    }
    // The ticker is a shared instance, so it is destroyed here to keep its messages out of the
    // next test.
    void TearDown() override {
        WarningTelop::destroyInstance();
        ServerTest::TearDown();
    }
    void tutorialAt(int step) {
        fill<UserTutorial>("{\"update_time\": 1, \"1\": {\"main_step\": " + std::to_string(step) + "}}");
    }
    // Reads through the shared instance, which exists because SetUp has filled the table.
    int stones() const { return UserData::_instance->getValue()->getRealMoneyPoint(); }
    int mainStep() const { return UserTutorial::_instance->getValue()->main_step; }
    // Steps until the client is idle with as many requests at the tutorial path as expected.
    bool stepUntilDone(size_t tutorialRequests) {
        // Idle alone could already hold after the draw's reply and before the clear request goes
        // out, so the number of clear requests is checked too. With 0 expected this is a plain
        // wait for idle.
        return stepUntil([this, tutorialRequests] {
            return HttpClientEx::getInstance()->getRequestState() == HttpClientEx::kStateIdle &&
                   server->received(UserTutorial::kClearGachaPath).size() >= tutorialRequests;
        });
    }

    // Neither row has a boost count, so it reads 0 until a reply sets one.
    static constexpr const char* kGachas = R"({"update_time": 1,
        "1": {"gacha_id": 1, "total_cnt": 12, "retry_flg": 0},
        "3": {"gacha_id": 3, "total_cnt": 2, "retry_flg": 0}})";
    UserGacha* gachas = nullptr;
};

TEST_F(UserGachaTest, ADrawRefreshesItsTablesAndTheBoostCount) {
    ASSERT_TRUE(datatest::answerFromFixture(*server, UserGacha::kConfPath));
    // The arguments are sent as id, cnt and value, in that order.
    EXPECT_TRUE(gachas->confRequest(3, 10, 12));
    ASSERT_TRUE(stepUntilIdle());
    const engine::ValueMap params = sent(UserGacha::kConfPath);
    EXPECT_EQ(params.at("id").asInt(), 3);
    EXPECT_EQ(params.at("cnt").asInt(), 10);
    EXPECT_EQ(params.at("value").asInt(), 12);
    EXPECT_EQ(UserCharacter::_instance->getValueMax(), 4);
    EXPECT_EQ(UserItem::_instance->getValueMax(), 2);
    EXPECT_EQ(stones(), 70);
    EXPECT_EQ(UserData::_instance->getValue()->getFriendPoint(), 250);
    // Campaign rows need both ids, summon 3 and campaign 2. The step was 2 before the draw.
    EXPECT_EQ(UserCampaignGacha::_instance->getValueFromPrimaryKey(3, 2)->step_cnt(), 3);
    const UserGachaValueEx* drawn = gachas->getValueFromPrimaryKey(3);
    EXPECT_EQ(drawn->last_cnt(), 10) << "the row the server keeps for the request";
    EXPECT_EQ(drawn->boost_cnt(), 2);
    EXPECT_EQ(drawn->last_update_date(), datatest::at("2024-04-01 10:00:00"));
    EXPECT_EQ(drawn->last_character_list(), R"([{"character_id": 2}])");
    EXPECT_EQ(gachas->getValueFromPrimaryKey(1)->boost_cnt(), 0) << "only the drawn summon carries one";
    EXPECT_TRUE(server->received(UserTutorial::kClearGachaPath).empty()) << "past the tutorial";
}

// Draws at steps 4 and 5 send the clear request and one at step 6 does not. A redraw does not send
// it even at step 5.
TEST_F(UserGachaTest, OnlyADrawAtTheTutorialsGachaStepClearsIt) {
    struct Case {
        int step;
        bool redraw;
        // How many clear requests to expect; below it also serves as a yes or no.
        size_t cleared;
    };
    const Case cases[] = {{5, false, 1}, {4, false, 1}, {6, false, 0}, {5, true, 0}};
    for (const Case& c : cases) {
        // The reset empties the list of received requests, so the paths compared below belong to
        // this pass only. The tables are filled again because an earlier pass may have raised the
        // step to 6 and refreshed the summons.
        ASSERT_TRUE(server->reset());
        tutorialAt(c.step);
        gachas = fill<UserGacha>(kGachas);
        // The tutorial's step as a player at that step would get it back (the fixture account is
        // past the tutorial, and the server never lowers a step).
        ASSERT_TRUE(server->script(UserTutorial::kClearGachaPath, R"([{"result": {"main_step": 6}}])"));
        ASSERT_TRUE(datatest::answerFromFixture(*server, c.redraw ? UserGacha::kRetryConfPath : UserGacha::kConfPath));
        if (c.redraw) {
            gachas->retryConfRequest(3, 10);
        } else {
            gachas->confRequest(3, 1, 0);
        }
        ASSERT_TRUE(stepUntilDone(c.cleared)) << c.step;
        // A few more frames give an unexpected clear request the chance to go out. Otherwise the
        // cases expecting none could pass too early.
        frames.step(3);
        ASSERT_TRUE(stepUntilIdle());
        std::vector<std::string> paths;
        for (const auto& request : server->received()) paths.push_back(request.path);
        std::vector<std::string> expected{c.redraw ? UserGacha::kRetryConfPath : UserGacha::kConfPath};
        if (c.cleared) expected.push_back(UserTutorial::kClearGachaPath);
        // The whole list is compared, which fixes the order as well: the draw first, then the
        // clear request.
        EXPECT_EQ(paths, expected) << c.step << (c.redraw ? " redraw" : " draw");
        // The 6 comes from the scripted clear reply. Without that request the step stays where the
        // case put it.
        EXPECT_EQ(mainStep(), c.cleared ? 6 : c.step);
        EXPECT_EQ(UserCharacter::_instance->getValueMax(), 4) << "refreshed either way";
    }
}

// After a redraw the summon stays undecided until retryDecisionRequest. Meanwhile
// getRetryNotDecision names it and the ticker can show its message.
TEST_F(UserGachaTest, ARedrawWaitsForTheDecisionWhichEndsIt) {
    ASSERT_TRUE(datatest::answerFromFixture(*server, UserGacha::kRetryConfPath));
    ASSERT_TRUE(datatest::answerFromFixture(*server, UserGacha::kRetryGetPath));
    gachas->retryConfRequest(3, 10);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(sent(UserGacha::kRetryConfPath).at("cnt").asInt(), 10);
    // Unlike a draw, a redraw sends no value parameter.
    EXPECT_EQ(sent(UserGacha::kRetryConfPath).count("value"), 0u);
    EXPECT_EQ(gachas->getRetryNotDecision(), 3);
    EXPECT_EQ(gachas->getValueFromPrimaryKey(3)->boost_cnt(), 1);
    EXPECT_EQ(stones(), 20);
    gachas->showRetryTelop();
    EXPECT_EQ(WarningTelop::_instance->messages(), (std::vector<int>{UserGacha::kRetryTelopMessage}));

    gachas->retryDecisionRequest(3);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(sent(UserGacha::kRetryGetPath).at("id").asInt(), 3);
    // Zero means that no summon is waiting for a decision.
    EXPECT_EQ(gachas->getRetryNotDecision(), 0);
    EXPECT_EQ(gachas->getValueFromPrimaryKey(3)->boost_cnt(), 0) << "a refresh makes new rows";
    EXPECT_EQ(stones(), 20) << "the decision changes no balance";
    gachas->hideRetryTelop();
    EXPECT_TRUE(WarningTelop::_instance->messages().empty());
}

TEST_F(UserGachaTest, RetryQuestionsAndTheTicker) {
    EXPECT_EQ(gachas->getRetryNotDecision(), 0);
    gachas->showRetryTelop();
    // getOrCreate is used because showing nothing need not have created the ticker; the later
    // check can then use the instance directly.
    EXPECT_TRUE(WarningTelop::getOrCreate()->messages().empty()) << "nothing undecided";
    gachas->hideRetryTelop();
    EXPECT_TRUE(WarningTelop::_instance->messages().empty());
    // The rows are given out of order. Summon 2 has the lowest id, but its retry_flg is 0, so the
    // answer is 4 rather than 7.
    gachas = fill<UserGacha>(R"({"update_time": 1, "7": {"gacha_id": 7, "retry_flg": 1},
        "4": {"gacha_id": 4, "retry_flg": 1}, "2": {"gacha_id": 2, "retry_flg": 0}})");
    EXPECT_EQ(gachas->getRetryNotDecision(), 4) << "the lower gacha id";
    // Summon 9 has no row, so its boost count is dropped and the table keeps its three rows.
    gachas->setBoostCnt(9, 5);
    EXPECT_EQ(gachas->getValueMax(), 3) << "no row is made for a boost count";
}

// A table missing from the reply keeps its rows. The boost count stands beside the tables, so it
// is still applied to the summon the reply names.
TEST_F(UserGachaTest, ADrawReplyWithoutSomeTablesKeepsThem) {
    ASSERT_TRUE(server->script(UserGacha::kConfPath, R"([{"result": {"gacha_id": 3, "boost_cnt": 4}}])"));
    gachas->confRequest(3, 1, 0);
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(gachas->getValueMax(), 2);
    EXPECT_EQ(gachas->getValueFromPrimaryKey(1)->total_cnt(), 12);
    EXPECT_EQ(gachas->getValueFromPrimaryKey(3)->boost_cnt(), 4) << "the drawn summon's boost count all the same";
    EXPECT_EQ(UserCampaignGacha::_instance->getValueFromPrimaryKey(3, 2)->step_cnt(), 2);
    EXPECT_EQ(UserCharacter::_instance->getValueMax(), 1);
    EXPECT_EQ(stones(), 120);
}

// The first reply has an empty "gacha" table but no gacha_id, the second is an error code. Had the
// first been applied in part, the two summon rows would be gone.
TEST_F(UserGachaTest, FailedOrIncompleteDrawsChangeNothing) {
    // A reply that lacks the summon it always names is reported, not half applied.
    ASSERT_TRUE(server->script(UserGacha::kConfPath, R"([{"result": {"point": 5, "gacha": {}}}, {"code": 3}])"));
    // At step 5 a successful draw would send the clear request, so its absence at the end shows
    // that failed draws leave the tutorial alone.
    tutorialAt(5);
    // Taken as a baseline, since the client is shared and only the increase by one matters.
    const int reported = HttpClientEx::getInstance()->reportedFailureCount();
    gachas->confRequest(3, 1, 0);
    // An incomplete reply leaves the client idle and is reported with a popup, whereas the error
    // code below leaves it in the failed state.
    ASSERT_TRUE(stepUntilIdle());
    EXPECT_EQ(HttpClientEx::getInstance()->reportedFailureCount(), reported + 1);
    ASSERT_TRUE(answerStartOverPopup("UnexpectedErrorPopup"));
    gachas->confRequest(3, 1, 0);
    ASSERT_TRUE(stepUntilFailed());
    ASSERT_TRUE(answerStartOverPopup("UnexpectedErrorPopup"));
    EXPECT_EQ(stones(), 120);
    EXPECT_EQ(gachas->getValueMax(), 2);
    EXPECT_EQ(gachas->getValueFromPrimaryKey(3)->boost_cnt(), 0);
    EXPECT_EQ(UserCharacter::_instance->getValueMax(), 1);
    EXPECT_TRUE(server->received(UserTutorial::kClearGachaPath).empty());
    EXPECT_EQ(mainStep(), 5);
}

}  // namespace
