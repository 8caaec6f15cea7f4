// bench-deps: game_lib dep_rapidjson
// Decoding a table reply: our JSON-to-value-map path against a raw RapidJSON parse of the same
// text, whose time is the floor. The ratio of the two is what to watch.
#include <benchmark/benchmark.h>

#include <string>

#include <fmt/format.h>
#include <rapidjson/document.h>

#include "lib/JSON.h"

namespace {

// A master table of 500 rows, as the server sends it.
const std::string& tableJson() {
    static const std::string text = [] {
        std::string s = "{\"update_time\":1425672249";
        for (int i = 1; i <= 500; ++i) {
            s += fmt::format(
                ",\"{0}\":{{\"character_id\":{0},\"name\":\"キャラクター{0}\",\"element\":{1},\"rarity\":{2},"
                "\"hp\":{3},\"atk\":{4},\"rate\":{5}.25,\"skill_ids\":\"1:2:3\",\"start_date\":\"2015-03-07 05:00:00\"}}",
                i, i % 6 + 1, i % 5 + 1, 1000 + i, 200 + i, i % 100);
        }
        return s + "}";
    }();
    return text;
}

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
