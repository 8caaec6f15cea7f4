#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "SignedClient.h"
#include "StoreView.h"
#include "support/LocalServer.h"
#include "support/SuiteServer.h"

namespace {

constexpr const char* kSynthesis = "/item_data/character/synthesis_conf.php";
constexpr const char* kElement = "/item_data/character/element_synthesis_conf.php";
constexpr const char* kUuid = "fixture-synthesis";
constexpr int kRefused = 91;

// Synthesis on the account "synthesis" (5000 gold, 30 rings): characters 12 and 20 are free
// materials (an N of kind 4 and an R of kind 1, both level 1), 13 is away on an invasion, 14
// locked and 15 in a party.
class SynthesisEndpointApi : public ::testing::Test {
protected:
    static void SetUpTestSuite() { support::SuiteServer::start(server); }
    static void TearDownTestSuite() { support::SuiteServer::stop(server); }
    void SetUp() override {
        ASSERT_TRUE(support::SuiteServer::prepare(server));
        client = std::make_unique<SignedClient>(server->port());
        store = std::make_unique<StoreView>(server->port(), *client);
    }

    SignedClient::Reply post(const char* path, const std::string& params) {
        return client->postJson(path, SignedClient::commonParametersOf(kUuid, params));
    }
    rapidjson::Document call(const char* path, const std::string& params) {
        auto reply = post(path, params);
        EXPECT_EQ(reply.code, 1) << params << ": " << reply.body;
        return SignedClient::json(reply.result);
    }
    rapidjson::Document character(int uId) {
        const std::vector<std::string> rows = store->rowsWhere(kUuid, "user_character", "u_id", uId);
        return SignedClient::json(rows.empty() ? "{}" : rows.front());
    }

    static support::LocalServer* server;
    std::unique_ptr<SignedClient> client;
    std::unique_ptr<StoreView> store;
};

support::LocalServer* SynthesisEndpointApi::server = nullptr;

// Base 18, an R of level 4 (117 experience) sharing a theme with both materials: 30 x 1.1 and
// 50 x 1.1 experience reach level 5 of the R table (150); the cost is 2.5 x 4 x 2 x 3 squared.
TEST_F(SynthesisEndpointApi, TheBaseGainsTheMaterialsExperienceAndLevelsAndTheMaterialsGo) {
    rapidjson::Document reply = call(kSynthesis, R"("base_id":"18","list":"12,20")");
    EXPECT_EQ(reply["data"]["u_id"].GetInt(), 18);
    EXPECT_EQ(reply["game_money"].GetInt(), 4820);
    EXPECT_EQ(reply["ring_num"].GetInt(), 31) << "the R material's ring";
    EXPECT_EQ(reply["fever_flg"].GetInt(), 0);
    rapidjson::Document base = character(18);
    EXPECT_EQ(base["exp"].GetInt(), 205);
    EXPECT_EQ(base["lv"].GetInt(), 5);
    EXPECT_EQ(base["hp"].GetInt(), 423) << "character 2's hp at level 5 (300 at 1, 1500 at 40)";
    EXPECT_EQ(reply["data"]["lv"].GetInt(), 5);
    EXPECT_TRUE(store->rowsWhere(kUuid, "user_character", "u_id", 12).empty());
    EXPECT_TRUE(store->rowsWhere(kUuid, "user_character", "u_id", 20).empty());
    EXPECT_EQ(store->value(kUuid, "user_data", "game_money"), 4820);
}

// The skill campaign "+10 a material" runs until 2037: its window is the server clock's.
TEST_F(SynthesisEndpointApi, TheSkillCampaignCountsWhileTheClockIsInItsWindow) {
    const struct {
        const char* today;
        int skillExp;
    } cases[] = {{"2030-06-01", 10 + 10}, {"2038-01-02", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today);
        ASSERT_TRUE(server->reset());
        ASSERT_TRUE(store->setToday(c.today));
        // Base 1's skill is of the kind of material 12's: a rank-1 skill gives 10.
        call(kSynthesis, R"("base_id":"1","list":"12")");
        EXPECT_EQ(character(1)["skill_exp"].GetInt(), c.skillExp);
    }
    ASSERT_TRUE(store->setToday(""));
}

TEST_F(SynthesisEndpointApi, ASynthesisTheBoxDoesNotAllowIsRefusedAndChangesNothing) {
    const std::string before = store->snapshot(kUuid);
    for (const char* params : {R"("base_id":"18","list":"12,12")", R"("base_id":"18","list":"18")",
                               R"("base_id":"18","list":"14")", R"("base_id":"18","list":"15")",
                               R"("base_id":"18","list":"13")", R"("base_id":"18","list":"99")",
                               R"("base_id":"99","list":"12")", R"("base_id":"18","list":"")",
                               R"("base_id":"18","list":"1,2,10,11,12,16,17,19,20")"}) {
        SCOPED_TRACE(params);
        EXPECT_EQ(post(kSynthesis, params).code, kRefused);
    }
    EXPECT_EQ(store->snapshot(kUuid), before);
}

// Base 11, a water R at element level 3: the element table asks character 13 and two of
// material 15, and the R price of level 4 (800). A material character in a party may go (and
// leaves it); one away on an invasion may not.
TEST_F(SynthesisEndpointApi, AnElementSynthesisRaisesTheElementLevelForItsMaterials) {
    const std::string before = store->snapshot(kUuid);
    for (const char* params : {R"("base_id":10,"material_id":15)", R"("base_id":11,"material_id":16)",
                               R"("base_id":11,"material_id":13)", R"("base_id":11,"material_id":11)",
                               R"("base_id":11)"}) {
        SCOPED_TRACE(params);
        EXPECT_EQ(post(kElement, params).code, kRefused);
    }
    EXPECT_EQ(store->snapshot(kUuid), before);

    rapidjson::Document reply = call(kElement, R"("base_id":11,"material_id":15)");
    EXPECT_EQ(reply["character"]["element_lv"].GetInt(), 4);
    EXPECT_EQ(reply["game_money"].GetInt(), 4200);
    EXPECT_EQ(reply["material"]["material_id"].GetInt(), 15);
    EXPECT_EQ(reply["material"]["num"].GetInt(), 18);
    EXPECT_EQ(character(11)["element_lv"].GetInt(), 4);
    EXPECT_TRUE(store->rowsWhere(kUuid, "user_character", "u_id", 15).empty());
    const std::vector<std::string> party = store->rowsWhere(kUuid, "user_party", "party_id", 2);
    ASSERT_EQ(party.size(), 1u);
    EXPECT_EQ(SignedClient::json(party.front())["id1"].GetInt(), 0) << "the party no longer holds it";
    const std::vector<std::string> material = store->rowsWhere(kUuid, "user_material", "material_id", 15);
    ASSERT_EQ(material.size(), 1u);
    EXPECT_EQ(SignedClient::json(material.front())["num"].GetInt(), 18);
    EXPECT_EQ(post(kElement, R"("base_id":11,"material_id":12)").code, kRefused) << "at the last element level";
}

}  // namespace
