// bench-deps: platform_java platform_engine dep_httplib dep_rapidjson
// bench-sources: tests/server/SignedClient.cpp tests/server/LoadRun.cpp
// The local server under load over loopback: 1, 4 and 16 clients at once, each on a kept-alive
// connection and an account of its own, three reads of the player record to one spend of gold,
// the game's signed forms made before the clock starts. "requests_per_s" should grow with the
// clients up to the machine's cores; "p99_ms" is the slowest hundredth of the replies;
// "server_cpu_ms" the server's own processor time a request (two RSA private-key operations a
// request, the digest's and the reply's, are most of it). Requests of changes take the store's
// one write lock in turn; reads and the RSA work do not wait for it.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "server/LoadRun.h"
#include "support/GameProcesses.h"

namespace {

constexpr int kRequestsEach = 400;

const std::vector<std::string> kAccounts = {
    "fixture-arena",  "fixture-avatars", "fixture-battle-auto", "fixture-documents", "fixture-equipment",
    "fixture-events", "fixture-friends", "fixture-gacha",       "fixture-land",      "fixture-menus",
    "fixture-missions", "fixture-parties", "fixture-presents",  "fixture-records",   "fixture-shops",
    "fixture-smith",
};

// One server for every run, in a folder of its own that goes with the program.
struct SharedServer {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("server_load-" + std::to_string(::getpid()));
    std::unique_ptr<bench::GameProcesses> processes = std::make_unique<bench::GameProcesses>(folder.string());
    bool started = false;
    std::string error;

    SharedServer() { started = processes->startServer(error); }
    ~SharedServer() {
        processes.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

void BM_ServerLoad(benchmark::State& state) {
    static SharedServer server;
    if (!server.started) {
        state.SkipWithError(server.error.c_str());
        return;
    }
    bench::GameProcesses& game = *server.processes;
    const int clients = static_cast<int>(state.range(0));
    const LoadRun load(game.serverPort(), kAccounts);
    double requests = 0;
    double seconds = 0;
    double failed = 0;
    std::vector<double> p99;
    const double cpuBefore = game.serverCpuSeconds();
    for (auto _ : state) {
        const LoadRun::Figures figures = load.run(clients, kRequestsEach);
        requests += figures.requests;
        seconds += figures.seconds;
        failed += figures.failed;
        p99.push_back(figures.p99Ms);
        state.SetIterationTime(figures.seconds);
    }
    std::sort(p99.begin(), p99.end());
    state.counters["requests_per_s"] = seconds > 0 ? requests / seconds : 0;
    state.counters["p99_ms"] = p99.empty() ? 0 : p99[p99.size() / 2];
    state.counters["failed"] = failed;
    state.counters["server_cpu_ms"] = requests > 0 ? (game.serverCpuSeconds() - cpuBefore) * 1000 / requests : 0;
}

BENCHMARK(BM_ServerLoad)->Arg(1)->Arg(4)->Arg(16)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
