#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "LoadRun.h"
#include "StoreFile.h"
#include "support/LocalServer.h"
#include "support/TempPaths.h"

namespace {

// A bounded run: the throughput figures are bench/server_load's; this checks that the server
// answers every request of 1, 4 and 16 clients at once and keeps every spend.
constexpr int kRequestsEach = MIVY_SANITIZED ? 12 : 48;

const std::vector<std::string> kAccounts = {
    "fixture-arena",  "fixture-avatars", "fixture-battle-auto", "fixture-documents", "fixture-equipment",
    "fixture-events", "fixture-friends", "fixture-gacha",       "fixture-land",      "fixture-menus",
    "fixture-missions", "fixture-parties", "fixture-presents",  "fixture-records",   "fixture-shops",
    "fixture-smith",
};

TEST(ServerLoad, ClientsAtOnceAreAllAnsweredAndEverySpendIsKept) {
    support::TempPaths paths;
    const std::string state = paths.root() + "server-state";
    std::filesystem::create_directories(state);
    support::LocalServer server(support::LocalServer::Options{.stateDir = state});
    ASSERT_TRUE(server.start()) << server.error();
    StoreFile store(state + "/accounts.sqlite");
    ASSERT_TRUE(store.opened());
    std::map<std::string, long long> gold;
    for (const std::string& uuid : kAccounts) {
        const std::optional<int> id = store.ownId(uuid);
        ASSERT_TRUE(id) << uuid;
        gold[uuid] = store.number(*id, "user_data", "game_money").value_or(-1);
    }

    const LoadRun load(server.port(), kAccounts);
    std::map<std::string, long long> spent;
    for (int clients : {1, 4, 16}) {
        const LoadRun::Figures figures = load.run(clients, kRequestsEach);
        EXPECT_EQ(figures.requests, clients * kRequestsEach);
        EXPECT_EQ(figures.failed, 0) << clients << " clients";
        for (const auto& [uuid, amount] : figures.spent) spent[uuid] += amount;
        std::printf("%2d clients: %d requests, %.0f requests/s, p50 %.2f ms, p99 %.2f ms\n", clients, figures.requests,
                    figures.perSecond, figures.p50Ms, figures.p99Ms);
    }
    for (const std::string& uuid : kAccounts) {
        EXPECT_EQ(store.number(*store.ownId(uuid), "user_data", "game_money").value_or(-1), gold[uuid] - spent[uuid])
            << uuid;
    }
}

}  // namespace
