#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <rapidjson/document.h>

#include "SignedClient.h"
#include "StoreFile.h"
#include "java/QfnIABService.h"
#include "support/LocalServer.h"
#include "support/TempPaths.h"

namespace {

// Each kind of change is the one in flight at the kill in this many rounds (fewer under the
// sanitizers, where each request costs several times as much).
constexpr int kRoundsEachKind = MIVY_SANITIZED ? 1 : 2;
// The longest burst of changes before the one the kill falls in.
constexpr int kLongestBurst = 16;

// One change a player makes, on the fixture account that can make it again and again.
struct Change {
    const char* account;
    const char* path;
    std::string params;
    std::string receipt;  // a store receipt the billing bridge posts beside the form, signed
};

constexpr const char* kApplyPoint = "/shop/stone/googleplay/apply_point.php";

// The burst's changes, each moving several things at once: stones and AP, AP and the entry, the entry and the
// pay of every table, stones and the box, gold and items, a present and its contents, materials
// and gold, rings and items, a store receipt and its stones. `present` is the box slot to take,
// `order` numbers a new store purchase.
std::vector<Change> changes(int present, int order) {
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
        {"returning", kApplyPoint, "",
         R"({"result":"purchased","productId":"stone_010","orderId":"GPA.kill-)" + std::to_string(order) +
             R"(","purchaseToken":"kill-token-)" + std::to_string(order) + R"(","developerPayload":"{}"})"},
    };
}

constexpr const char* kAccounts[] = {"returning", "continue-stones", "shops", "presents", "warehouse", "equipment"};
// The presents account's presents are 6701 .. 6724.
constexpr int kFirstPresent = 6701;
constexpr int kPresents = 24;

// Whether the reply says its change was made; the billing bridge answers plainly, with the stones
// it paid (none for a receipt it did not credit).
bool made(const SignedClient::Reply& reply) {
    const rapidjson::Document plain = SignedClient::json(reply.body);
    if (plain.IsObject() && plain.HasMember("apply_point")) {
        return reply.status == 200 && plain["apply_point"].IsInt() && plain["apply_point"].GetInt() > 0;
    }
    return SignedClient::made(reply);
}

// The rows of `to` that are not in `from` ("+ ") and those of `from` gone from `to` ("- "): what a
// change did to the store, row by row. Positions are left out: a table whose row goes renumbers
// the rest, which says nothing of the change.
std::string changedRows(const std::string& from, const std::string& to) {
    const auto lines = [](const std::string& text) {
        std::multiset<std::string> out;
        size_t start = 0;
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = text.substr(start, end - start);
            const size_t table = line.find(' ');
            const size_t position = table == std::string::npos ? table : line.find(' ', table + 1);
            const size_t row = position == std::string::npos ? position : line.find(' ', position + 1);
            out.insert(row == std::string::npos ? line : line.substr(0, position) + line.substr(row));
        }
        return out;
    };
    const std::multiset<std::string> before = lines(from);
    const std::multiset<std::string> after = lines(to);
    std::vector<std::string> gone;
    std::vector<std::string> added;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(gone));
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    std::string out;
    for (const std::string& line : gone) out += "  - " + line + "\n";
    for (const std::string& line : added) out += "  + " + line + "\n";
    return out.empty() ? "  (no row changed)\n" : out;
}

// The server killed (SIGKILL) in a burst of changes from one client, then started again on the
// same store file, round after round. Each round's kill falls inside one chosen change, a kind
// after another, at a seeded moment within the time that kind of change took before: its request
// in the kernel, the route's work, the commit, the reply. After each restart the file is whole
// and holds every acknowledged change; the change in flight at the kill is there whole or not at
// all: found made, the game's resend of it (the same form) gets the reply of a change made and
// changes nothing; found absent, the resend makes it.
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

    const size_t kinds = changes(kFirstPresent, 0).size();
    const int rounds = kRoundsEachKind * static_cast<int>(kinds);
    // How long each kind of change took from its send to its reply, last time: the span a kill
    // inside it falls in. A first guess until one is measured.
    std::vector<long long> tookMicroseconds(kinds, 2000);
    std::mt19937 random(95);
    int next = 0;  // the next change of the list, across rounds
    int present = 0;
    int order = 0;
    int acknowledged = 0;
    int madeBeforeTheKill = 0;
    int madeByTheResend = 0;
    for (int round = 0; round < rounds; ++round) {
        const size_t target = static_cast<size_t>(round) % kinds;
        const int burst = std::uniform_int_distribution<int>(0, kLongestBurst - 1)(random);
        const int killAt = burst + static_cast<int>((target + kinds - (static_cast<size_t>(next + burst) % kinds)) % kinds);
        const long long killAfterMicroseconds =
            std::uniform_int_distribution<long long>(0, tookMicroseconds[target])(random);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed " + std::to_string(killAfterMicroseconds) +
                     " µs into change " + std::to_string(killAt) + " of the burst");

        StoreFile store(storePath);
        ASSERT_TRUE(store.opened());
        std::string before = store.rows(ownIds);  // the store before the request in flight
        std::string inFlightPath;
        std::string inFlightBody;
        std::string inFlightAccount;

        std::mutex mutex;
        std::condition_variable started;
        int sending = -1;
        // The killer waits for the request of its number to go out, then lets it run its
        // seeded while.
        std::thread killer([&] {
            std::unique_lock<std::mutex> lock(mutex);
            started.wait(lock, [&] { return sending >= killAt; });
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds));
            server.kill();
        });
        SignedClient client(server.port());
        for (int sent = 0;; ++sent) {
            const std::vector<Change> list = changes(kFirstPresent + present % kPresents, order);
            const size_t kind = static_cast<size_t>(next) % list.size();
            const Change& change = list[kind];
            std::string body =
                client.formBody(SignedClient::commonParametersOf(std::string("fixture-") + change.account, change.params));
            if (!change.receipt.empty()) {
                body += "&receipt=" + SignedClient::urlEncode(change.receipt) +
                        "&signature=" + SignedClient::urlEncode(java::QfnIABService::signReceipt(change.receipt));
            }
            {
                std::lock_guard<std::mutex> lock(mutex);
                sending = sent;
            }
            started.notify_one();
            const auto sentAt = std::chrono::steady_clock::now();
            const SignedClient::Reply reply = client.post(change.path, body);
            if (reply.status == 0) {
                inFlightPath = change.path;
                inFlightBody = body;
                inFlightAccount = change.account;
                break;
            }
            tookMicroseconds[kind] =
                std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - sentAt).count();
            ++next;
            if (std::string(change.path) == "/present/receive.php") ++present;
            if (!change.receipt.empty()) ++order;
            ASSERT_TRUE(reply.parsed) << change.path << ": " << reply.body;
            const std::string after = store.rows(ownIds);
            if (made(reply)) {
                ++acknowledged;
            } else {
                EXPECT_EQ(after, before) << change.path << " was refused (" << reply.code << ") and changed the store:\n"
                                         << changedRows(before, after);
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
        if (inFlightPath == kApplyPoint) ++order;
        if (made(resent)) ++acknowledged;

        const std::string change = inFlightPath + " (fixture-" + inFlightAccount + ")";
        if (found == before) {
            if (after != before) ++madeByTheResend;
            continue;
        }
        ++madeBeforeTheKill;
        // Found made, it must have been made whole: its reply was kept with it, so the resend is
        // answered as a made change and moves nothing. A part of a change left without the rest
        // shows as the resend refused (what it takes is gone) or made again on top of the part.
        EXPECT_TRUE(made(resent) && found == after)
            << change << " was found half made after the kill. What the kill left of it:\n"
            << changedRows(before, found) << "its resend was answered " << (made(resent) ? "as made" : "as refused")
            << " (" << (resent.result.empty() ? resent.body : resent.result).substr(0, 200) << ") and moved:\n"
            << changedRows(found, after);
    }
    // The rounds did what they are for: changes acknowledged, and kills that fell both before
    // and after a commit are rare enough not to demand; at least the kills cut requests.
    EXPECT_GT(acknowledged, rounds);
    std::printf("kill rounds: %d, changes acknowledged %d, in flight at the kill and found made %d, made by the resend %d\n",
                rounds, acknowledged, madeBeforeTheKill, madeByTheResend);
}

}  // namespace
