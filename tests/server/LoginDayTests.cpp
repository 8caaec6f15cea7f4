#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "ServerApiTest.h"

namespace {

// Each start of the game (its registration) is the player's login: the server stamps it with its
// clock's time and counts the login days by the game day, which turns at 05:00, as the login bonus
// does.
class LoginDays : public ServerApiTest {
protected:
    void TearDown() override { EXPECT_TRUE(store->setToday("")); }

    void at(const std::string& moment) { ASSERT_TRUE(store->setToday(moment)) << moment; }
    // A start of the account's device; its own id.
    int start(const std::string& uuid) {
        rapidjson::Document reply = call("/user/regist_conf.php", "", uuid);
        return reply.IsObject() && reply.HasMember("own_id") ? reply["own_id"].GetInt() : 0;
    }
    std::string lastLogin(const std::string& uuid) {
        rapidjson::Document record = store->table(uuid, "user_data");
        return record.HasMember("1") ? record["1"]["login_date"].GetString() : "";
    }
};

// The records account: 12 days in all, 3 in a row, last seen on 2024-04-01; its lifetime record
// says 12 in a row of 345 until the first start counts a day.
TEST_F(LoginDays, StartsCountADayAtTheFirstStartOfEachGameDay) {
    const std::string uuid = "fixture-records";
    struct Step {
        const char* moment;
        long long total, inRow;
        const char* why;
    };
    const std::vector<Step> steps = {
        {"2030-05-10 12:00:00", 13, 1, "the days since the last login break the row"},
        {"2030-05-10 18:00:00", 13, 1, "a second start the same day"},
        {"2030-05-11 04:30:00", 13, 1, "before 05:00 it is still the 10th's game day"},
        {"2030-05-11 05:00:00", 14, 2, "05:00 begins the 11th"},
        {"2030-05-12 23:59:00", 15, 3, "the next game day, late"},
        {"2030-05-14 05:30:00", 16, 1, "the 13th was skipped: a new row"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.moment) + ": " + step.why);
        at(step.moment);
        EXPECT_EQ(start(uuid), 7550);
        EXPECT_EQ(lastLogin(uuid).substr(0, 16), std::string(step.moment).substr(0, 16)) << "stamped at each start";
        EXPECT_EQ(store->value(uuid, "user_data", "login_cnt"), step.total);
        EXPECT_EQ(store->value(uuid, "user_data", "con_login_cnt"), step.inRow);
        // The records screen's names: "login_cnt" the row, "total_login_cnt" every day.
        EXPECT_EQ(store->value(uuid, "user_document", "login_cnt"), step.inRow);
        EXPECT_EQ(store->value(uuid, "user_document", "total_login_cnt"), step.total);
    }
}

// The start counts the day; the bonus request pays it, on the same game days: the start itself
// puts nothing in the present box, and a start before 05:00 has no new bonus either.
TEST_F(LoginDays, TheCountedDaysAreTheDaysTheLoginBonusPays) {
    const std::string uuid = "fixture-login-bonus";  // today's bonus waits; last seen 2024-04-01
    auto presents = [&] { return static_cast<int>(store->table(uuid, "user_present").MemberCount()); };
    struct Step {
        const char* moment;
        bool newDay;
    };
    for (const Step& step : std::vector<Step>{{"2030-05-10 12:00:00", true},
                                              {"2030-05-11 04:59:00", false},
                                              {"2030-05-11 05:01:00", true},
                                              {"2030-05-11 20:00:00", false}}) {
        SCOPED_TRACE(step.moment);
        at(step.moment);
        const long long days = store->value(uuid, "user_data", "login_cnt");
        const int box = presents();
        start(uuid);
        EXPECT_EQ(store->value(uuid, "user_data", "login_cnt"), days + (step.newDay ? 1 : 0));
        EXPECT_EQ(presents(), box) << "the start pays nothing";
        rapidjson::Document bonus = call("/login_bonus/perform.php", "", uuid);
        EXPECT_EQ(bonus.HasMember("month"), step.newDay);
        EXPECT_EQ(presents(), box + (step.newDay ? 1 : 0));
    }
}

// A new device's account is logged in from its registration: its first day, today.
TEST_F(LoginDays, ANewAccountsFirstStartIsItsFirstLoginDay) {
    at("2030-05-10 12:00:00");
    rapidjson::Document made = call("/user/regist_conf.php", "", "");
    const std::string uuid = made["uuid"].GetString();
    EXPECT_EQ(lastLogin(uuid).substr(0, 16), "2030-05-10 12:00");
    EXPECT_EQ(store->value(uuid, "user_data", "login_cnt"), 1);
    EXPECT_EQ(store->value(uuid, "user_data", "con_login_cnt"), 1);
    at("2030-05-11 06:00:00");
    start(uuid);
    EXPECT_EQ(store->value(uuid, "user_data", "login_cnt"), 2);
    EXPECT_EQ(store->value(uuid, "user_data", "con_login_cnt"), 2);
}

}  // namespace
