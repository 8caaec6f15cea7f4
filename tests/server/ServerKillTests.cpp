#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "SignedClient.h"
#include "StoreFile.h"
#include "support/LocalServer.h"
#include "support/TempPaths.h"

namespace {

// Fewer rounds under the sanitizers, where each request costs several times as much.
constexpr int kRounds = MIVY_SANITIZED ? 4 : 12;
// The latest request of a burst at which the server is killed.
constexpr int kLongestBurst = 24;

// One change a player makes, on the fixture account that can make it again and again.
struct Change {
    const char* account;
    const char* path;
    std::string params;
};

// The burst's changes, each moving several things at once: stones and AP, AP and the entry, the entry and the
// pay of every table, stones and the box, gold and items, a present and its contents, materials
// and gold, rings and items.
std::vector<Change> changes(int present) {
    return {
        {"returning", "/shop/act_recover.php", ""},
        {"returning", "/quest/entry.php", R"("quest_id":1001,"friend_own_id":0,"friend_unit_no":0)"},
        {"returning", "/quest/result.php", R"("clear_turn":3,"speed_reward_turn":3)"},
        {"continue-stones", "/gacha/conf.php", R"("id":6501,"cnt":1,"value":0)"},
        {"shops", "/shop/item/purchase.php", R"("order_id":6801)"},
        {"presents", "/present/receive.php", "\"present_unique_id\":" + std::to_string(present)},
        {"warehouse", "/item_data/material/sell_conf.php", R"("list":"5901","num_list":"3")"},
        {"returning", "/user/game_money_use.php", R"("game_money":100)"},
        {"equipment", "/item_data/card/sell_conf.php", R"("list":"5851","num_list":"1")"},
        {"shops", "/shop/ring/exchange.php", R"("order_id":6821)"},
    };
}

constexpr const char* kAccounts[] = {"returning", "continue-stones", "shops", "presents", "warehouse", "equipment"};
// The presents account's presents are 6701 .. 6724.
constexpr int kFirstPresent = 6701;
constexpr int kPresents = 24;

// The server killed (SIGKILL) at a seeded moment in a burst of changes from one client, then
// started again on the same store file, round after round. After each restart the file is whole
// and holds every acknowledged change; the change in flight at the kill is there whole or not at
// all, and the game's resend of it (the same form) finishes it or, when it was made, gets its
// first reply and changes nothing.
TEST(ServerKill, NoChangeIsHalfMadeOrLostWhenTheServerIsKilledMidBurst) {
    support::TempPaths paths;
    const std::string state = paths.root() + "server-state";
    std::filesystem::create_directories(state);
    const std::string storePath = state + "/accounts.sqlite";
    support::LocalServer server(support::LocalServer::Options{.stateDir = state});
    ASSERT_TRUE(server.start()) << server.error();

    std::vector<int> ownIds;
    {
        StoreFile store(storePath);
        ASSERT_TRUE(store.opened());
        for (const char* account : kAccounts) {
            const std::optional<int> id = store.ownId(std::string("fixture-") + account);
            ASSERT_TRUE(id) << account;
            ownIds.push_back(*id);
        }
    }

    std::mt19937 random(95);
    int next = 0;  // the next change of the list, across rounds
    int present = 0;
    int acknowledged = 0;
    int madeBeforeTheKill = 0;
    int madeByTheResend = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int killAt = std::uniform_int_distribution<int>(0, kLongestBurst - 1)(random);
        const int killAfterMicroseconds = std::uniform_int_distribution<int>(0, 4000)(random);

        StoreFile store(storePath);
        ASSERT_TRUE(store.opened());
        std::string before = store.rows(ownIds);  // the store before the request in flight
        std::string inFlightPath;
        std::string inFlightBody;
        std::string inFlightAccount;

        std::mutex mutex;
        std::condition_variable started;
        int sending = -1;
        // The killer waits for the request of its number to go out, then lets it run a seeded
        // little while: the kill falls before, inside or after that request's transaction.
        std::thread killer([&] {
            std::unique_lock<std::mutex> lock(mutex);
            started.wait(lock, [&] { return sending >= killAt; });
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds));
            server.kill();
        });
        SignedClient client(server.port());
        for (int sent = 0;; ++sent) {
            const std::vector<Change> list = changes(kFirstPresent + present % kPresents);
            const Change& change = list[static_cast<size_t>(next) % list.size()];
            const std::string body =
                client.formBody(SignedClient::commonParametersOf(std::string("fixture-") + change.account, change.params));
            {
                std::lock_guard<std::mutex> lock(mutex);
                sending = sent;
            }
            started.notify_one();
            const SignedClient::Reply reply = client.post(change.path, body);
            if (reply.status == 0) {
                inFlightPath = change.path;
                inFlightBody = body;
                inFlightAccount = change.account;
                break;
            }
            ++next;
            if (std::string(change.path) == "/present/receive.php") ++present;
            ASSERT_TRUE(reply.parsed) << change.path << ": " << reply.body;
            const std::string after = store.rows(ownIds);
            if (reply.code == 1) {
                ++acknowledged;
            } else {
                EXPECT_EQ(after, before) << change.path << " was refused (" << reply.code << ") and changed the store";
            }
            before = after;
        }
        killer.join();

        ASSERT_TRUE(server.start()) << server.error();
        StoreFile restarted(storePath);
        ASSERT_TRUE(restarted.opened());
        EXPECT_EQ(restarted.integrity(), "ok");
        const std::string found = restarted.rows(ownIds);
        const SignedClient::Reply resent = SignedClient(server.port()).post(inFlightPath, inFlightBody);
        ASSERT_TRUE(resent.parsed) << inFlightPath << ": " << resent.body;
        const std::string after = restarted.rows(ownIds);
        ++next;
        if (inFlightPath == "/present/receive.php") ++present;
        if (resent.code == 1) ++acknowledged;

        if (found == before) {
            if (after != before) ++madeByTheResend;
        } else {
            ++madeBeforeTheKill;
            EXPECT_EQ(found, after) << inFlightPath << " (" << inFlightAccount
                                    << ") was found half made after the kill, or made again by its resend";
        }
    }
    // The rounds did what they are for: changes acknowledged, and kills that fell both before
    // and after a commit are rare enough not to demand; at least the kills cut requests.
    EXPECT_GT(acknowledged, kRounds);
    std::printf("kill rounds: %d, changes acknowledged %d, in flight at the kill and found made %d, made by the resend %d\n",
                kRounds, acknowledged, madeBeforeTheKill, madeByTheResend);
}

}  // namespace
