#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "SignedClient.h"
#include "support/LocalServer.h"
#include "support/TempPaths.h"

namespace {

constexpr const char* kBonus = "fixture-login-bonus";  // day 11, today due, 5 make-up forms
// kReturning: day 12, done today, no form, 120 stones.

class LoginBonusEndpointApi : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<support::LocalServer>();
        ASSERT_TRUE(server->start()) << server->error();
        client = std::make_unique<SignedClient>(server->port());
    }

    SignedClient::Reply post(const std::string& path, const std::string& extra, const std::string& uuid) {
        return client->postJson(path, SignedClient::commonParametersOf(uuid, extra));
    }
    rapidjson::Document call(const std::string& path, const std::string& extra, const std::string& uuid) {
        auto reply = post(path, extra, uuid);
        EXPECT_EQ(reply.code, 1) << path << ": " << reply.body;
        return SignedClient::json(reply.result);
    }
    // A value of the account's stored row of a user table.
    int stored(const std::string& uuid, const std::string& table, const char* row, const char* key) {
        rapidjson::Document doc = call("/user/get_user_data.php", "\"name\":\"" + table + "\"", uuid);
        return doc.HasMember(row) && doc[row].HasMember(key) ? doc[row][key].GetInt() : -1;
    }
    static std::vector<int> ints(const rapidjson::Value& list) {
        std::vector<int> out;
        for (const auto& v : list.GetArray()) out.push_back(v.GetInt());
        return out;
    }

    std::unique_ptr<support::LocalServer> server;
    std::unique_ptr<SignedClient> client;
};

TEST_F(LoginBonusEndpointApi, TodaysBonusIsPerformedOnceAndMovesTheMonthOn) {
    rapidjson::Document first = call("/login_bonus/perform.php", "", kBonus);
    ASSERT_TRUE(first.HasMember("month"));
    const auto& month = first["month"];
    EXPECT_EQ(month["day"].GetInt(), 12);
    EXPECT_STREQ(month["today_reward"].GetString(), "1:5");
    EXPECT_STREQ(month["next_reward"].GetString(), "8:2:1");
    EXPECT_EQ(ints(month["salaried_days"]), (std::vector<int>{3, 7}));
    EXPECT_EQ(month["special_reward"].GetInt(), 1);
    EXPECT_FALSE(month["show_popup"].GetBool());

    rapidjson::Document second = call("/login_bonus/perform.php", "", kBonus);
    EXPECT_FALSE(second.HasMember("month"));
    EXPECT_TRUE(second["runnable"].GetBool());
    EXPECT_EQ(call("/login_bonus/get_setting.php", "", kBonus)["day"].GetInt(), 12);
}

TEST_F(LoginBonusEndpointApi, AMakeUpPaysWithTheFormsFirstThenWithStones) {
    const int applications = std::max(stored(kBonus, "user_document", "1", "paid_holidays_cnt"), 0);
    // Forms: all three missed days, one form each.
    rapidjson::Document forms = call("/login_bonus/salaried.php", R"("is_single":false)", kBonus);
    EXPECT_TRUE(forms["is_used_item"].GetBool());
    EXPECT_EQ(forms["day"].GetInt(), 14);
    EXPECT_EQ(forms["today_rewards"].Size(), 3u);
    EXPECT_EQ(stored(kBonus, "user_item", "3", "num"), 2);
    rapidjson::Document month = call("/login_bonus/get_setting.php", "", kBonus);
    EXPECT_EQ(month["not_day"].GetInt(), 0);
    EXPECT_EQ(ints(month["salaried_days"]), (std::vector<int>{3, 7, 12, 13, 14}));
    EXPECT_EQ(post("/login_bonus/salaried.php", R"("is_single":true)", kBonus).code, 91) << "no missed day left";
    // The play record counts one application for the three days, and none for the refused one.
    EXPECT_EQ(stored(kBonus, "user_document", "1", "paid_holidays_cnt"), applications + 1);

    // Stones: 120 at 50 a day pay two of three days; then nothing more is paid.
    rapidjson::Document stones = call("/login_bonus/salaried.php", R"("is_single":false)", kReturning);
    EXPECT_FALSE(stones["is_used_item"].GetBool());
    EXPECT_EQ(stones["today_rewards"].Size(), 2u);
    EXPECT_EQ(stored(kReturning, "user_data", "1", "real_money_point"), 20);
    EXPECT_EQ(post("/login_bonus/salaried.php", R"("is_single":true)", kReturning).code, 91) << "20 stones";
    EXPECT_EQ(call("/login_bonus/get_setting.php", "", kReturning)["not_day"].GetInt(), 1);
    EXPECT_EQ(post("/login_bonus/salaried.php", R"("is_single":"yes")", kReturning).code, 91);
}

}  // namespace

namespace {

// The day is the server clock's: the returning player has had today's bonus; the next day's
// waits, once; days missed become payable; a new month starts a new sheet. The dates are mid-month,
// so that the game day (which begins at 05:00) stays in their month at any hour.
TEST_F(LoginBonusEndpointApi, TheBonusTurnsWithTheServersDay) {
    auto today = [&](const char* day) { ASSERT_TRUE(server->setToday(day)) << day; };
    auto presents = [&] {
        rapidjson::Document table = call("/user/get_user_data.php", R"("name":"user_present")", kReturning);
        return static_cast<int>(table.MemberCount()) - 1;
    };
    today("2030-05-10");
    EXPECT_FALSE(call("/login_bonus/perform.php", "", kReturning).HasMember("month")) << "done today";
    const int before = presents();

    today("2030-05-11");
    rapidjson::Document next = call("/login_bonus/perform.php", "", kReturning);
    ASSERT_TRUE(next.HasMember("month"));
    EXPECT_EQ(next["month"]["day"].GetInt(), 13);
    EXPECT_EQ(presents(), before + 1) << "the day's reward waits in the present box";
    EXPECT_FALSE(call("/login_bonus/perform.php", "", kReturning).HasMember("month")) << "once a day";

    today("2030-05-14");
    EXPECT_EQ(call("/login_bonus/perform.php", "", kReturning)["month"]["day"].GetInt(), 14);
    EXPECT_EQ(call("/login_bonus/get_setting.php", "", kReturning)["not_day"].GetInt(), 3 + 2) << "the 12th and 13th missed";

    today("2030-06-15");
    rapidjson::Document month = call("/login_bonus/perform.php", "", kReturning);
    EXPECT_EQ(month["month"]["day"].GetInt(), 1) << "a new month's sheet";
    EXPECT_EQ(call("/login_bonus/get_setting.php", "", kReturning)["not_day"].GetInt(), 0);
    today("");
}

// `game_server --today`: each start on one store takes its day from the option; the next day's
// start finds the next day's bonus, a second start on the same day none.
TEST(LoginBonusTodayOption, EachStartTakesItsDayFromTheOption) {
    support::TempPaths state;
    auto dayOn = [&](const char* today) {
        support::LocalServer server(support::LocalServer::Options{false, "", state.root(), {"--today", today}});
        EXPECT_TRUE(server.start()) << server.error();
        auto reply = SignedClient(server.port()).postJson("/login_bonus/perform.php", SignedClient::commonParametersOf(kBonus));
        rapidjson::Document result = SignedClient::json(reply.result);
        return result.IsObject() && result.HasMember("month") ? result["month"]["day"].GetInt() : 0;
    };
    EXPECT_EQ(dayOn("2030-05-10"), 12);
    EXPECT_EQ(dayOn("2030-05-10"), 0) << "that day's bonus is had";
    EXPECT_EQ(dayOn("2030-05-11"), 13);
}

}  // namespace
