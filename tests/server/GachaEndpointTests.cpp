/*
 * Checks what the summon endpoints take from an account and give to it. A test posts a signed
 * request through post or call, then looks in the store as well as the reply: balances, ticket
 * rows, the character table and the summon's user_gacha row. Server, client and store come from
 * ServerApiTest; SetUp seeds the draw, so the drawn characters repeat from run to run. Tests that
 * need a fresh balance or the same draw again reset the server themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "ServerApiTest.h"
#include "SignedClient.h"
#include "StoreView.h"
#include "support/LocalServer.h"
#include "support/SuiteServer.h"

namespace {

constexpr const char* kConf = "/gacha/conf.php";
constexpr const char* kRetry = "/gacha/retry_conf.php";
constexpr const char* kDecide = "/gacha/retry_get.php";
constexpr const char* kGacha = "fixture-gacha";  // 500 stones, 140 friend points, tickets 11 x2 and 13 x1
constexpr const char* kDraws = "fixture-draws";  // a retry draw of summon 6603 waits for its decision
constexpr int kRefused = 91;

// The summons as the account pays for them and the line-up gives them, drawn by the server's
// seeded source: summon 6501 (stones, 50 a draw, 1 or 10), 6502 (friend points, 20 a draw, up to
// 10) and the retry summon 6503 (300 for ten).
class GachaEndpointApi : public ServerApiTest {
protected:
    // A fatal assertion in the base's SetUp returns from that function alone, so its failure has
    // to be tested before store is used for the seed.
    void SetUp() override {
        ServerApiTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(store->seed(8901));
    }

    SignedClient::Reply post(const char* path, const std::string& params, const char* uuid = kGacha) {
        return client->postJson(path, SignedClient::commonParametersOf(uuid, params));
    }
    rapidjson::Document call(const char* path, const std::string& params, const char* uuid = kGacha) {
        auto reply = post(path, params, uuid);
        EXPECT_EQ(reply.code, 1) << path << " " << params << ": " << reply.body;
        return SignedClient::json(reply.result);
    }
    // Builds the parameters: draw(6501, 1, 11) gives "id":6501,"cnt":1,"value":11. A ticket of 0
    // means the draw is paid in the summon's own currency.
    static std::string draw(int id, int count, int ticket = 0) {
        return "\"id\":" + std::to_string(id) + ",\"cnt\":" + std::to_string(count) + ",\"value\":" + std::to_string(ticket);
    }
    // The characters of a summon's last draw, as its row lists them.
    std::vector<int> lastDrawn(const char* uuid, int gachaId) {
        std::vector<int> ids;
        for (const std::string& text : store->rowsWhere(uuid, "user_gacha", "gacha_id", gachaId)) {
            rapidjson::Document row = SignedClient::json(text);
            // last_character_list holds JSON as text inside the row, so it is parsed a second
            // time. A summon with no row yields an empty list.
            rapidjson::Document list = SignedClient::json(row["last_character_list"].GetString());
            for (const auto& entry : list.GetArray()) ids.push_back(entry["character_id"].GetInt());
        }
        return ids;
    }
    size_t characters(const char* uuid) { return store->table(uuid, "user_character").MemberCount(); }
};

TEST_F(GachaEndpointApi, ATenDrawGivesTenCharactersAtLevelOneWithTheirMasterValues) {
    const size_t before = characters(kGacha);
    rapidjson::Document reply = call(kConf, draw(6501, 10));
    EXPECT_EQ(reply["point"].GetInt(), 0) << "ten draws of 50";
    EXPECT_EQ(reply["gacha_id"].GetInt(), 6501);
    EXPECT_EQ(characters(kGacha), before + 10);
    const std::vector<int> drawn = lastDrawn(kGacha, 6501);
    ASSERT_EQ(drawn.size(), 10u);
    // The newest ten rows are those characters, each at level 1 with the master's first values.
    rapidjson::Document rows = store->table(kGacha, "user_character");
    // A ten-draw can give one character several times and the rows need not be in drawing order,
    // so both sides are compared as multisets; a set would hide a missing duplicate.
    std::multiset<int> added;
    int boosted = 0;
    for (const auto& row : rows.GetObject()) {
        // Rows with u_id 1 to 3 are skipped even when flagged new, which leaves the rows this draw
        // added; one row too many or too few breaks the comparison below.
        if (row.value["new_flag"].GetInt() != 1 || row.value["u_id"].GetInt() <= 3) continue;
        added.insert(row.value["character_id"].GetInt());
        EXPECT_EQ(row.value["lv"].GetInt(), 1);
        EXPECT_EQ(row.value["exp"].GetInt(), 0);
        EXPECT_EQ(row.value["limit_num"].GetInt(), 0);
        EXPECT_EQ(row.value["element_lv"].GetInt(), 1);
        EXPECT_EQ(row.value["hp"].GetInt(), row.value["total_hp"].GetInt());
        // The line-up's characters begin (character_master "hp") at 120, 150, 200, 300, 350 or 400.
        EXPECT_TRUE(std::set<int>({120, 150, 200, 300, 350, 400}).count(row.value["hp"].GetInt())) << row.value["hp"].GetInt();
        const int id = row.value["character_id"].GetInt();
        boosted += id == 11 || id == 12;  // the draw's characters of rarity 4 and more
    }
    EXPECT_EQ(added, std::multiset<int>(drawn.begin(), drawn.end()));
    EXPECT_EQ(reply["boost_cnt"].GetInt(), boosted);
    const std::vector<std::string> row = store->rowsWhere(kGacha, "user_gacha", "gacha_id", 6501);
    ASSERT_EQ(row.size(), 1u);
    rapidjson::Document counted = SignedClient::json(row.front());
    // The counters go on from the row the account already had: 52 is more than the ten draws made
    // here, while last_cnt is this call's alone.
    EXPECT_EQ(counted["total_cnt"].GetInt(), 52);
    EXPECT_EQ(counted["ten_cnt"].GetInt(), 5);
    EXPECT_EQ(counted["last_cnt"].GetInt(), 10);
}

TEST_F(GachaEndpointApi, TheSameSeedDrawsTheSameCharacters) {
    call(kConf, draw(6501, 10));
    const std::vector<int> first = lastDrawn(kGacha, 6501);
    // The reset gives back the 500 stones the first draw spent, without which the second would be
    // refused. The seed is set after it, so that the second draw starts at the same point of the
    // sequence.
    ASSERT_TRUE(server->reset());
    ASSERT_TRUE(store->seed(8901));
    call(kConf, draw(6501, 10));
    EXPECT_EQ(lastDrawn(kGacha, 6501), first);
    ASSERT_TRUE(server->reset());
    ASSERT_TRUE(store->seed(17));
    call(kConf, draw(6501, 10));
    EXPECT_NE(lastDrawn(kGacha, 6501), first) << "another seed, another draw";
}

TEST_F(GachaEndpointApi, EachSummonIsPaidWithWhatItTakes) {
    const struct {
        const char* what;
        std::string params;
        // What must be left of 500 stones, 140 friend points and 2 tickets: 500 - 50 = 450 stones,
        // 140 - 7 * 20 = 0 points, and a ticket in place of stones leaves 2 - 1 = 1 with the
        // stones untouched.
        long long stones, friendPoints, ticket11;
    } cases[] = {
        {"a single draw for stones", draw(6501, 1), 450, 140, 2},
        {"a single draw for a gacha-stone ticket", draw(6501, 1, 11), 500, 140, 1},
        {"seven draws for friend points", draw(6502, 7), 500, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the full balances; without the reset, the first draw's 50 stones
        // would be missing in the second.
        ASSERT_TRUE(server->reset());
        const size_t before = characters(kGacha);
        call(kConf, c.params);
        EXPECT_EQ(store->value(kGacha, "user_data", "real_money_point"), c.stones);
        EXPECT_EQ(store->value(kGacha, "user_data", "friend_point"), c.friendPoints);
        const std::vector<std::string> ticket = store->rowsWhere(kGacha, "user_item", "item_id", 11);
        EXPECT_EQ(ticket.empty() ? 0 : SignedClient::json(ticket.front())["num"].GetInt(), c.ticket11);
        EXPECT_GT(characters(kGacha), before);
    }
}

TEST_F(GachaEndpointApi, ADrawTheAccountCannotMakeIsRefusedAndChangesNothing) {
    const std::string before = store->snapshot(kGacha);
    const struct {
        const char* what;
        std::string params;
    } cases[] = {
        {"no such summon", draw(9999, 1)},
        {"a count the summon does not offer", draw(6501, 5)},
        {"more friend points than held", draw(6502, 10)},
        {"a ticket that is no gacha-stone ticket", draw(6501, 1, 1)},
        {"a ticket for a ten-draw", draw(6501, 10, 11)},
        {"a ticket the account holds none of", draw(6501, 1, 12)},
        {"a count that is no number", R"("id":6501,"cnt":"10x","value":0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(post(kConf, c.params).code, kRefused);
    }
    EXPECT_EQ(store->snapshot(kGacha), before);
    // This takes all 500 stones (10 * 50), so the same summon is then refused even for a single
    // draw.
    call(kConf, draw(6501, 10));
    EXPECT_EQ(post(kConf, draw(6501, 1)).code, kRefused) << "the stones are spent";
}

// The retry road: the draw waits for the player's decision, drawing again is free, the decision
// gives the characters once.
TEST_F(GachaEndpointApi, ARetryDrawWaitsForItsDecisionWhichGivesItsCharacters) {
    const size_t before = characters(kDraws);
    const long long stones = store->value(kDraws, "user_data", "real_money_point");
    const std::vector<int> offered = lastDrawn(kDraws, 6603);
    ASSERT_EQ(offered.size(), 10u);
    EXPECT_EQ(post(kConf, draw(6603, 10), kDraws).code, kRefused) << "a plain draw waits for the decision";

    rapidjson::Document again = call(kRetry, "\"id\":6603,\"cnt\":10", kDraws);
    EXPECT_EQ(again["point"].GetInt(), stones) << "drawing again is free";
    EXPECT_EQ(characters(kDraws), before) << "nothing is given before the decision";
    const std::vector<int> kept = lastDrawn(kDraws, 6603);
    ASSERT_EQ(kept.size(), 10u);
    // The new draw replaces the waiting one in the row, and the decision below gives this later
    // list.
    EXPECT_NE(kept, offered);
    const std::vector<std::string> row = store->rowsWhere(kDraws, "user_gacha", "gacha_id", 6603);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(SignedClient::json(row.front())["retry_flg"].GetInt(), 1);

    rapidjson::Document decided = call(kDecide, "\"id\":6603", kDraws);
    EXPECT_EQ(characters(kDraws), before + 10);
    EXPECT_EQ(decided["character"].MemberCount(), before + 10);
    std::multiset<int> given;
    const rapidjson::Document rows = store->table(kDraws, "user_character");
    for (const auto& added : rows.GetObject()) {
        // The filter may let in rows held before, so the loop below asks just that each kept
        // character is present; the counts of before + 10 show how many were added.
        if (added.value["new_flag"].GetInt() == 1 && added.value["lv"].GetInt() == 1) given.insert(added.value["character_id"].GetInt());
    }
    for (int id : kept) EXPECT_TRUE(given.count(id)) << id;
    EXPECT_EQ(SignedClient::json(store->rowsWhere(kDraws, "user_gacha", "gacha_id", 6603).front())["retry_flg"].GetInt(), 0);
    EXPECT_EQ(post(kDecide, "\"id\":6603", kDraws).code, kRefused) << "decided once";
    EXPECT_EQ(characters(kDraws), before + 10);
}

}  // namespace
