// bench-deps: platform_engine dep_rapidjson
// The start road as a player meets it at every launch, whole: the game binary started headless
// with `--screen home` against the local server (registration, every table, the resources check,
// the loading switch) until the home's first frame, and the process gone. The frame is found
// first (the first one whose scene tree holds the home); every timed launch then runs exactly to
// it. Warm launches find the cache files the launch before left, as a returning player's do; the
// cold one starts without them. Beside them in the same run, the bare launch: the binary started
// and stopped before it opens anything (`--screen list`), which no work on the start road can
// remove. "warm_ms" is the goal's figure (at most 150), "server_cpu_ms" what the server spent on
// each warm launch.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/GameProcesses.h"

namespace {

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

std::vector<std::string> homeArguments(int frames, bool tree) {
    std::vector<std::string> arguments = {"--screen", "home", "--frames", std::to_string(frames)};
    if (tree) arguments.push_back("--tree");
    return arguments;
}

// The first frame whose scene shows the home (the tree's second line names the screen under the
// running scene); 0 when none of the first `most` does.
int homeFrame(const bench::GameProcesses& processes, int most) {
    auto showsHome = [&](int frames) {
        const bench::ProcessRun run = processes.runGame(homeArguments(frames, true));
        const size_t second = run.output.find('\n');
        return run.exitCode == 0 && second != std::string::npos &&
               run.output.compare(second + 1, 11, "  HomeScene") == 0;
    };
    if (!showsHome(most)) return 0;
    int low = 1, high = most;  // the home shows at high, not before low
    while (low < high) {
        const int middle = (low + high) / 2;
        if (showsHome(middle)) high = middle;
        else low = middle + 1;
    }
    return high;
}

// The benchmark's folder, gone with the benchmark whichever way it ends.
struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("start_home_bench_" + std::to_string(::getpid()));
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void BM_LaunchToTheHomesFirstFrame(benchmark::State& state) {
    const Folder folder;
    {
        bench::GameProcesses processes(folder.path.string());
        std::string error;
        if (!processes.startServer(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const int frame = homeFrame(processes, 120);
        if (frame == 0) {
            state.SkipWithError("the home did not show within 120 frames");
            return;
        }
        std::vector<double> cold;
        for (int i = 0; i < 3; ++i) {
            processes.clearGameFolders();
            cold.push_back(processes.runGame(homeArguments(frame, false)).wallSeconds);
        }
        std::vector<double> warm, warmCpu, server, bare;
        int failures = 0;
        for (auto _ : state) {
            const double serverBefore = processes.serverCpuSeconds();
            const bench::ProcessRun run = processes.runGame(homeArguments(frame, false));
            server.push_back(processes.serverCpuSeconds() - serverBefore);
            failures += run.exitCode != 0;
            warm.push_back(run.wallSeconds);
            warmCpu.push_back(run.cpuSeconds);
            state.SetIterationTime(run.wallSeconds);
            bare.push_back(processes.runGame({"--screen", "list"}).wallSeconds);
        }
        state.counters["home_frame"] = frame;
        state.counters["failed_launches"] = failures;
        state.counters["warm_ms"] = median(warm) * 1e3;
        state.counters["warm_cpu_ms"] = median(warmCpu) * 1e3;
        state.counters["server_cpu_ms"] = median(server) * 1e3;
        state.counters["cold_ms"] = median(cold) * 1e3;
        state.counters["bare_launch_ms"] = median(bare) * 1e3;
    }
}
BENCHMARK(BM_LaunchToTheHomesFirstFrame)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
