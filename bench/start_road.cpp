// bench-deps: game_data dep_rapidjson OpenSSL::Crypto fmt::fmt test_tables
// The start road's table work: every table of the three master batches, the rule batch and the
// five user batches loaded from valid cache files holding the local server's fixture tables,
// signed as the server signs them (signature check, Base64, the table JSON parsed once, the
// rows built), as the start road loads them: the files read and checked together, the tables
// filled in turn. Side by side in the same iterations, the reference: reading the same files and
// a raw RapidJSON parse of each. The medians of the time per load and their ratio ("x_raw_parse",
// at most 2) are what to watch; "x_signatures" is the same ratio for the signature checks alone,
// one after the other on one thread.
// Like with like: the reference runs on one thread, the load on the calling thread and its
// helpers (at most five). Both are wall times, what a player waits for. On a shared machine
// the helpers get fewer cores than they ask for, and the wall time of the load rises with the
// load of the machine far more than the reference's; the CPU times beside them tell the two
// apart: "load_cpu_ms" is the work of the load on every thread, "calling_thread_cpu_ms" that of
// the calling thread alone (the fills and whatever checks it took on), and
// "x_calling_thread_cpu" its ratio to the reference's CPU time, the figure the wall time comes
// down to when every helper has a core of its own.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "data/AllTables.h"
#include "data/master/BaseDataManager.h"
#include "data/master/TableCacheFile.h"
#include "data/master/TableDocument.h"
#include "core/HttpClientEx.h"
#include "lib/HTTPHelperEx.h"
#include "lib/Base64.h"
#include "engine/FileSystem.h"
#include "support/FixtureTables.h"
#include "support/TablePayloads.h"

namespace fs = std::filesystem;

namespace {

// The fixture's text as the server sends it: compact.
std::string compact(const std::string& text) {
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError()) return {};
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    doc.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

struct CachedTable {
    BaseDataTable* table;
    std::string name;
    std::string path;  // of its cache file, relative to the writable folder, as the loaders name it
    std::string file;  // the same, absolute
};

// Writes a cache file for every table of the loaders; the tables it could not find a fixture for
// are left out (and counted).
std::vector<CachedTable> writeCacheFiles(int& missing) {
    std::vector<CachedTable> tables;
    missing = 0;
    const TablePayloads payloads;
    if (!payloads.ready()) return tables;
    bench::forEachTable([&](const std::string& kind, BaseDataTable* table, const std::string& name) {
        // The user tables of the default fixture account.
        const std::string text = compact(bench::readFile(bench::fixtureOf(kind, name, "returning")));
        if (text.empty()) {
            ++missing;
            return;
        }
        // User tables keep no cache file of their own; theirs sit beside the others.
        std::string path = table->makeCacheFilePath();
        if (path.empty()) path = TableCacheFile::makePath("user/", name);
        TableCacheFile::write(path, payloads.payload(name, text));
        tables.push_back({table, name, path, engine::FileSystem::shared().writablePath() + path});
    });
    return tables;
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// CPU seconds of the process (every thread) or of the calling thread so far.
double cpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The middle of the figures: the machine is shared, and a few iterations slowed by others would
// move a mean far more than a median.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// What every table's signature check needs, taken apart from the load: the signature and the hex
// digest of the signed text, so that the checks alone can be timed (the part of the load no
// work on the rest can remove).
struct SignatureCheck {
    std::string signature;
    std::string digest;
};

std::vector<SignatureCheck> signatureChecks(const std::vector<CachedTable>& tables) {
    std::vector<SignatureCheck> checks;
    HttpClientEx::getInstance();
    if (!HTTPHelperEx::_instance) HTTPHelperEx::createInstance();
    const qfn::HTTPHelper& signer = *HTTPHelperEx::_instance;
    for (const CachedTable& cached : tables) {
        rapidjson::Document payload;
        const std::string text = bench::readFile(cached.file);
        payload.Parse(text.c_str(), text.size());
        if (!payload.IsObject() || !payload.HasMember("r") || !payload.HasMember("h")) continue;
        const std::vector<uint8_t> bytes = qfn::base64Decode(payload["r"].GetString());
        const std::string json(bytes.begin(), bytes.end());
        checks.push_back({payload["h"].GetString(), signer.payloadDigest({cached.name, "\n", json})});
    }
    return checks;
}

void BM_StartRoadTablesFromCacheFiles(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("start_road_bench_{}", ::getpid());
    fs::create_directories(folder);
    engine::FileSystem::shared().setWritablePath(folder.string() + "/");
    int missing = 0;
    const std::vector<CachedTable> tables = writeCacheFiles(missing);
    if (tables.empty()) {
        state.SkipWithError("no cache file could be signed (no development key pair?)");
        return;
    }
    const std::vector<SignatureCheck> checks = signatureChecks(tables);
    const qfn::HTTPHelper& signer = *HTTPHelperEx::_instance;
    std::vector<double> ours, reference, signatures, loadCpu, callingCpu, referenceCpu;
    int loaded = 0;
    int verified = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        loaded = 0;
        bytes = 0;
        auto start = std::chrono::steady_clock::now();
        double processCpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID), threadCpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        // As the start road loads the tables of its cache files.
        BaseDataManager::BatchList list;
        for (const CachedTable& cached : tables) {
            BaseDataManager::queueCacheFile(list, cached.table, cached.path, cached.name, nullptr);
        }
        BaseDataManager::loadCacheFiles(list);
        ours.push_back(seconds(start));
        loadCpu.push_back(cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processCpu);
        callingCpu.push_back(cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadCpu);
        for (const CachedTable& cached : tables) loaded += cached.table->getLoadState() == BaseDataTable::kStateLoaded;
        start = std::chrono::steady_clock::now();
        threadCpu = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        for (const CachedTable& cached : tables) {
            const std::string text = bench::readFile(cached.file);
            bytes += text.size();
            rapidjson::Document doc;
            doc.Parse(text.c_str(), text.size());
            benchmark::DoNotOptimize(doc.IsObject());
        }
        reference.push_back(seconds(start));
        referenceCpu.push_back(cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadCpu);
        verified = 0;
        start = std::chrono::steady_clock::now();
        for (const SignatureCheck& check : checks) verified += signer.verifyDigest(check.signature, check.digest);
        signatures.push_back(seconds(start));
    }
    const double oursMedian = median(ours), referenceMedian = median(reference), signaturesMedian = median(signatures);
    state.counters["tables"] = static_cast<double>(tables.size());
    state.counters["loaded"] = loaded;
    state.counters["no_fixture"] = missing;
    state.counters["cache_kb"] = static_cast<double>(bytes) / 1024.0;
    state.counters["total_ms"] = oursMedian * 1e3;
    state.counters["raw_parse_ms"] = referenceMedian * 1e3;
    state.counters["x_raw_parse"] = oursMedian / referenceMedian;
    state.counters["load_cpu_ms"] = median(loadCpu) * 1e3;
    state.counters["calling_thread_cpu_ms"] = median(callingCpu) * 1e3;
    state.counters["raw_parse_cpu_ms"] = median(referenceCpu) * 1e3;
    state.counters["x_calling_thread_cpu"] = median(callingCpu) / median(referenceCpu);
    // The signature checks one after the other, on one thread, beside the same reference: the
    // load spreads them over a few threads, and nothing else can make them cheaper.
    state.counters["signatures_verified"] = verified;
    state.counters["signatures_ms"] = signaturesMedian * 1e3;
    state.counters["x_signatures"] = signaturesMedian / referenceMedian;
    datatest::destroyAllTables();
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_StartRoadTablesFromCacheFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
