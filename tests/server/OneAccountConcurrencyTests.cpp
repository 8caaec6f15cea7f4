#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <rapidjson/document.h>

#include "SignedClient.h"
#include "StoreFile.h"
#include "support/LocalServer.h"
#include "support/TempPaths.h"

namespace {

constexpr int kClients = 16;
// Each client's requests in the mixed run; fewer under the sanitizers.
constexpr int kEach = MIVY_SANITIZED ? 3 : 8;

// What an account owns, as figures a change moves by a fixed amount each time it is made.
using Figures = std::map<std::string, long long>;

long long sumOf(const StoreFile& store, int ownId, const std::string& table, const char* member) {
    long long sum = 0;
    for (const std::string& row : store.tableRows(ownId, table)) {
        rapidjson::Document d = SignedClient::json(row);
        if (d.IsObject() && d.HasMember(member) && d[member].IsInt64()) sum += d[member].GetInt64();
    }
    return sum;
}

Figures figuresOf(const StoreFile& store, int ownId) {
    auto number = [&](const char* member) { return store.number(ownId, "user_data", member).value_or(-1); };
    return {
        {"gold", number("game_money")},
        {"rings", number("ring_num")},
        {"stones", number("real_money_point")},
        {"items", sumOf(store, ownId, "user_item", "num")},
        {"materials", sumOf(store, ownId, "user_material", "num")},
        {"characters", static_cast<long long>(store.tableRows(ownId, "user_character").size())},
        {"presents", static_cast<long long>(store.tableRows(ownId, "user_present").size())},
    };
}

Figures difference(const Figures& after, const Figures& before) {
    Figures d;
    for (const auto& [name, value] : after) d[name] = value - before.at(name);
    return d;
}

std::string describe(const Figures& figures) {
    std::string out;
    for (const auto& [name, value] : figures) out += name + " " + std::to_string(value) + "  ";
    return out;
}

// Sixteen clients at once on one account, on a server and a store file of this suite's own.
class OneAccountConcurrency : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        paths = new support::TempPaths;
        state = paths->root() + "server-state";
        std::filesystem::create_directories(state);
        server = new support::LocalServer(support::LocalServer::Options{.stateDir = state});
        if (!server->start()) FAIL() << server->error();
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
        delete paths;
        paths = nullptr;
    }
    void SetUp() override {
        // No reset between tests: each measures what it moves against what it found.
        ASSERT_TRUE(server->running());
        store = std::make_unique<StoreFile>(state + "/accounts.sqlite");
        ASSERT_TRUE(store->opened());
    }

    int ownIdOf(const std::string& account) const { return store->ownId("fixture-" + account).value_or(0); }
    Figures figures(const std::string& account) const { return figuresOf(*store, ownIdOf(account)); }
    static std::string bodyOf(const SignedClient& client, const std::string& account, const std::string& params) {
        return client.formBody(SignedClient::commonParametersOf("fixture-" + account, params));
    }

    static support::TempPaths* paths;
    static std::string state;
    static support::LocalServer* server;
    std::unique_ptr<StoreFile> store;
};

support::TempPaths* OneAccountConcurrency::paths = nullptr;
std::string OneAccountConcurrency::state;
support::LocalServer* OneAccountConcurrency::server = nullptr;

struct Kind {
    const char* path;
    const char* params;
};

// Gold spent, items bought with gold and with rings, materials sold, a purchase that takes a
// box slot: every client makes each in turn, all on the one account. Each made change moves the
// figures by what the same change moved them alone; a refused one (the account ran short) by
// nothing. The store after the run is the start plus the acknowledged changes, none lost, none
// counted twice.
TEST_F(OneAccountConcurrency, TheStoreIsTheSumOfTheAcknowledgedChanges) {
    const std::vector<Kind> kinds = {
        {"/user/game_money_use.php", R"("game_money":7)"},
        {"/shop/item/purchase.php", R"("order_id":6801)"},
        {"/shop/ring/exchange.php", R"("order_id":6821)"},
        {"/item_data/material/sell_conf.php", R"("list":"5901","num_list":"1")"},
    };
    const std::string account = "warehouse";
    SignedClient client(server->port());
    // What each change moves, measured alone.
    std::vector<Figures> moves;
    for (const Kind& kind : kinds) {
        const Figures before = figures(account);
        const SignedClient::Reply reply = client.post(kind.path, bodyOf(client, account, kind.params));
        ASSERT_TRUE(SignedClient::made(reply)) << kind.path << ": " << reply.body;
        moves.push_back(difference(figures(account), before));
    }

    const Figures start = figures(account);
    std::vector<std::vector<int>> counts(kClients, std::vector<int>(kinds.size(), 0));
    std::atomic<int> failed{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            SignedClient own(server->port());
            for (int i = 0; i < kEach; ++i) {
                const size_t k = static_cast<size_t>(c + i) % kinds.size();
                const SignedClient::Reply reply = own.post(kinds[k].path, bodyOf(own, account, kinds[k].params));
                if (SignedClient::made(reply)) {
                    ++counts[c][k];
                } else if (reply.code != 1 && reply.code != kRefused) {
                    ++failed;
                }
            }
        });
    }
    for (std::thread& t : clients) t.join();
    EXPECT_EQ(failed.load(), 0) << "requests that were neither made nor refused";

    Figures expected = start;
    int acknowledged = 0;
    for (size_t k = 0; k < kinds.size(); ++k) {
        int count = 0;
        for (const auto& each : counts) count += each[k];
        acknowledged += count;
        for (const auto& [name, move] : moves[k]) expected[name] += move * count;
    }
    EXPECT_GT(acknowledged, kClients) << "the run made too few changes to show anything";
    EXPECT_EQ(describe(figures(account)), describe(expected));
}

// One request the game sends again and again (a retry after a cut, a double tap) arrives sixteen
// times at once: it is made once, every copy gets the one reply, and the account moves exactly
// as much as a second such change made alone moves it.
struct OnceCase {
    const char* name;
    const char* account;
    const char* path;
    std::string params;
    std::string alone;  // the same kind of change, made alone after it, for the measure
    std::vector<std::string> compared;  // the figures the two move alike
    std::vector<Kind> before = {};      // what the account does first
};

std::ostream& operator<<(std::ostream& out, const OnceCase& c) { return out << c.name; }

class OneRequestAtOnce : public OneAccountConcurrency, public ::testing::WithParamInterface<OnceCase> {};

const std::vector<std::string> kAll = {"gold", "rings", "stones", "items", "materials", "characters", "presents"};
const Kind kQuestEntry{"/quest/entry.php", R"("quest_id":1001,"friend_own_id":0,"friend_unit_no":0)"};

TEST_P(OneRequestAtOnce, IsMadeOnce) {
    const OnceCase& c = GetParam();
    SignedClient client(server->port());
    for (const Kind& first : c.before) {
        ASSERT_EQ(client.post(first.path, bodyOf(client, c.account, first.params)).code, 1) << first.path;
    }
    const std::string body = bodyOf(client, c.account, c.params);
    const Figures start = figures(c.account);
    std::vector<SignedClient::Reply> replies(kClients);
    std::vector<std::thread> clients;
    for (auto& reply : replies) {
        clients.emplace_back([&reply, &body, &c] { reply = SignedClient(server->port()).post(c.path, body); });
    }
    for (std::thread& t : clients) t.join();
    for (const auto& reply : replies) {
        EXPECT_EQ(reply.code, 1) << reply.body;
        EXPECT_EQ(reply.result, replies.front().result);
    }
    const Figures once = difference(figures(c.account), start);

    for (const Kind& first : c.before) {
        ASSERT_EQ(client.post(first.path, bodyOf(client, c.account, first.params)).code, 1) << first.path;
    }
    const Figures beforeAlone = figures(c.account);
    const SignedClient::Reply alone = client.post(c.path, bodyOf(client, c.account, c.alone));
    ASSERT_EQ(alone.code, 1) << alone.body;
    const Figures moved = difference(figures(c.account), beforeAlone);
    bool movedAtAll = false;
    for (const std::string& name : c.compared) {
        EXPECT_EQ(once.at(name), moved.at(name)) << name;
        movedAtAll = movedAtAll || moved.at(name) != 0;
    }
    EXPECT_TRUE(movedAtAll) << "the change moves none of the figures compared";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, OneRequestAtOnce,
    ::testing::Values(
        OnceCase{"GoldSpent", "returning", "/user/game_money_use.php", R"("game_money":100)", R"("game_money":100)", kAll},
        OnceCase{"ItemBought", "shops", "/shop/item/purchase.php", R"("order_id":6801)", R"("order_id":6801)", kAll},
        OnceCase{"MaterialsSold", "warehouse", "/item_data/material/sell_conf.php", R"("list":"5901","num_list":"4")",
                 R"("list":"5901","num_list":"4")", kAll},
        OnceCase{"PresentReceived", "presents", "/present/receive.php", R"("present_unique_id":6701)",
                 R"("present_unique_id":6702)", {"presents"}},
        OnceCase{"Summon", "gacha", "/gacha/conf.php", R"("id":6501,"cnt":1,"value":0)", R"("id":6501,"cnt":1,"value":0)",
                 {"characters"}},
        OnceCase{"QuestResult", "returning", "/quest/result.php", R"("clear_turn":3,"speed_reward_turn":3)",
                 R"("clear_turn":3,"speed_reward_turn":3)", {"gold"}, {kQuestEntry}}),
    [](const ::testing::TestParamInfo<OnceCase>& info) { return std::string(info.param.name); });

}  // namespace
