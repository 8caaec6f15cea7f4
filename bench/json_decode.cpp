// bench-deps: game_lib dep_rapidjson
// Decoding a table reply: our JSON-to-value-map path against a raw RapidJSON parse of the same
// text, whose time is the floor. BM_DecodeReply times both side by side in the same iterations;
// its ratio ("x_raw_dom") and the heap the decoded reply holds at its peak per row, beside the
// text's bytes per row, are what to watch.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include <fmt/format.h>
#include <rapidjson/document.h>

#include "lib/JSON.h"
#include "support/HeapCounter.h"

namespace {

constexpr int kRows = 500;

// A master table of 500 rows, as the server sends it.
const std::string& tableJson() {
    static const std::string text = [] {
        std::string s = "{\"update_time\":1425672249";
        for (int i = 1; i <= kRows; ++i) {
            s += fmt::format(
                ",\"{0}\":{{\"character_id\":{0},\"name\":\"キャラクター{0}\",\"element\":{1},\"rarity\":{2},"
                "\"hp\":{3},\"atk\":{4},\"rate\":{5}.25,\"skill_ids\":\"1:2:3\",\"start_date\":\"2015-03-07 05:00:00\"}}",
                i, i % 6 + 1, i % 5 + 1, 1000 + i, 200 + i, i % 100);
        }
        return s + "}";
    }();
    return text;
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_DecodeReply(benchmark::State& state) {
    const std::string& text = tableJson();
    // The heap of one decode, the first of the program (before any pool holds blocks): the
    // library runs this function more than once, and later runs find the pool's blocks.
    static const double peak = [&text] {
        heap::start();
        {
            engine::ValueMap map = qfn::JSON::decodeObjectFromString(text);
            benchmark::DoNotOptimize(map);
        }
        heap::stop();
        return static_cast<double>(heap::peak());
    }();
    double ours = 0;
    double raw = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            engine::ValueMap map = qfn::JSON::decodeObjectFromString(text);
            benchmark::DoNotOptimize(map);
        }
        ours += seconds(start);
        start = std::chrono::steady_clock::now();
        {
            rapidjson::Document doc;
            doc.Parse(text.c_str(), text.size());
            benchmark::DoNotOptimize(doc.MemberCount());
        }
        raw += seconds(start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["us"] = ours / n * 1e6;
    state.counters["raw_dom_us"] = raw / n * 1e6;
    state.counters["x_raw_dom"] = ours / raw;
    state.counters["peak_heap_per_row"] = peak / kRows;
    state.counters["text_bytes_per_row"] = static_cast<double>(text.size()) / kRows;
}
BENCHMARK(BM_DecodeReply);

void BM_DecodeTable_Ours(benchmark::State& state) {
    const std::string& text = tableJson();
    for (auto _ : state) {
        engine::ValueMap map = qfn::JSON::decodeObjectFromString(text);
        benchmark::DoNotOptimize(map);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_DecodeTable_Ours);

void BM_DecodeTable_RawRapidJSON(benchmark::State& state) {
    const std::string& text = tableJson();
    for (auto _ : state) {
        rapidjson::Document doc;
        doc.Parse(text.c_str(), text.size());
        benchmark::DoNotOptimize(doc.MemberCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_DecodeTable_RawRapidJSON);

void BM_EncodeRequest_Ours(benchmark::State& state) {
    engine::ValueMap params{{"uuid", engine::Value("3f2c0e3a-1b7d-4c5e-9f00-2a1b3c4d5e6f")},
                            {"verUp_flg", engine::Value(1)},
                            {"os_type", engine::Value(2)},
                            {"update_flg", engine::Value(1)},
                            {"change_day_flg", engine::Value(1)},
                            {"mainte_flg", engine::Value(1)},
                            {"quest_id", engine::Value(1201)},
                            {"party", engine::Value(engine::ValueVector{engine::Value(1), engine::Value(2),
                                                                        engine::Value(3)})}};
    for (auto _ : state) {
        std::string text = qfn::JSON::encode(params);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_EncodeRequest_Ours);

}  // namespace

BENCHMARK_MAIN();
