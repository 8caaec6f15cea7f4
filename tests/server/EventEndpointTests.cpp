#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <rapidjson/document.h>

#include "SignedClient.h"
#include "support/LocalServer.h"

namespace {

constexpr const char* kEvents = "fixture-events";  // 600 stars, exchanges "1:3,3:1", three missions to report

class EventEndpointApi : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<support::LocalServer>();
        ASSERT_TRUE(server->start()) << server->error();
        client = std::make_unique<SignedClient>(server->port());
    }
    SignedClient::Reply post(const std::string& path, const std::string& extra) {
        return client->postJson(path, SignedClient::commonParametersOf(kEvents, extra));
    }
    rapidjson::Document call(const std::string& path, const std::string& extra) {
        auto reply = post(path, extra);
        EXPECT_EQ(reply.code, 1) << path << ": " << reply.body;
        return SignedClient::json(reply.result);
    }
    // The reply's row of an event in its "event" table.
    static const rapidjson::Value* eventRow(const rapidjson::Document& reply, int eventId) {
        if (!reply.HasMember("event")) return nullptr;
        for (const auto& member : reply["event"].GetObject()) {
            if (member.value.IsObject() && member.value["event_id"].GetInt() == eventId) return &member.value;
        }
        return nullptr;
    }

    std::unique_ptr<support::LocalServer> server;
    std::unique_ptr<SignedClient> client;
};

TEST_F(EventEndpointApi, PlansAndEnteringMakeTheRowOnceAndMissionsAreReportedOnce) {
    EXPECT_EQ(post("/event/plans_conf.php", R"("id": 6903)").code, 91) << "no flg";
    EXPECT_EQ(post("/event/plans_conf.php", R"("id": 1234, "flg": 1)").code, 91) << "no such period";
    rapidjson::Document plans = call("/event/plans_conf.php", R"("id": 6903, "flg": 1)");
    ASSERT_NE(eventRow(plans, 6903), nullptr);
    EXPECT_TRUE((*eventRow(plans, 6903))["plan"].GetBool());
    EXPECT_TRUE(plans.HasMember("quest"));
    plans = call("/event/plans_conf.php", R"("id": 6903, "flg": 0)");
    EXPECT_FALSE((*eventRow(plans, 6903))["plan"].GetBool());

    rapidjson::Document entered = call("/event/regist_data.php", R"("id": 1)");
    ASSERT_NE(eventRow(entered, 1), nullptr) << "the festival's row, made on entering";
    EXPECT_EQ((*eventRow(entered, 6901))["point"].GetInt(), 600);

    rapidjson::Document forest = call("/event/mission_conf.php", R"("id": 6902)");
    EXPECT_EQ(forest["clear_mission_ids"].MemberCount(), 0u) << "the missions are the other event's";
    rapidjson::Document first = call("/event/mission_conf.php", R"("id": 6901)");
    ASSERT_EQ(first["clear_mission_ids"].MemberCount(), 3u);
    EXPECT_EQ(first["clear_mission_ids"]["0"].GetInt(), 6901);
    EXPECT_EQ(first["clear_mission_ids"]["2"].GetInt(), 6903);
    EXPECT_EQ(call("/event/mission_conf.php", R"("id": 6901)")["clear_mission_ids"].MemberCount(), 0u);
}

TEST_F(EventEndpointApi, AnExchangeIsPaidCountedAndGivenOrRefusedWithoutAChange) {
    const struct {
        const char* params;
        const char* why;
    } refused[] = {
        {R"("id": 6901, "index": 1)", "limit 3, taken 3"},
        {R"("id": 6901, "index": 3)", "1,000 of 600"},
        {R"("id": 6901, "index": 4)", "no such item"},
        {R"("id": 6901)", "no index"},
        {R"("id": 6902, "index": 0)", "no point table"},
    };
    for (const auto& r : refused) EXPECT_EQ(post("/event/point_change_conf.php", r.params).code, 91) << r.why;

    rapidjson::Document potion = call("/event/point_change_conf.php", R"("id": 6901, "index": 0)");
    EXPECT_EQ((*eventRow(potion, 6901))["point"].GetInt(), 500);
    EXPECT_STREQ((*eventRow(potion, 6901))["change_item_cnt"].GetString(), "0:1,1:3,3:1");
    ASSERT_TRUE(potion.HasMember("item"));
    EXPECT_EQ(potion["item"]["1"]["num"].GetInt(), 11);

    rapidjson::Document gold = call("/event/point_change_conf.php", R"("id": 6901, "index": 2)");
    EXPECT_EQ((*eventRow(gold, 6901))["point"].GetInt(), 0);
    EXPECT_EQ(gold["game_money"].GetInt(), 10000);
    EXPECT_EQ(post("/event/point_change_conf.php", R"("id": 6901, "index": 2)").code, 91) << "used up";
}

}  // namespace
