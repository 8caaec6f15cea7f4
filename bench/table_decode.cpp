// bench-deps: game_data dep_rapidjson OpenSSL::Crypto fmt::fmt
// Building a master table of 10,000 rows from its signed payload (signature check, Base64, the
// table JSON parsed once, one typed row object per row filled straight from the document, its
// lists parsed), for the quest master and for the character master (the widest rows the game
// reads), as the start road loads a table. Side by side in the same iterations, the reference: a
// raw RapidJSON parse of the table text plus a Base64 decode of the payload (OpenSSL's). The
// time per row, the ratio to the reference ("x_reference", at most 2: the load into an empty
// table, as at the start) and the heap the load holds at its peak per row, beside the table
// text's bytes per row, are what to watch; "x_reference_reload" is the same ratio for a reload
// over the table's old rows, which go first (the update check's case).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <rapidjson/document.h>

#include "data/master/CharacterMaster.h"
#include "data/master/QuestMaster.h"
#include "data/master/TableCacheFile.h"
#include "data/master/TableDocument.h"
#include "lib/Base64.h"
#include "support/HeapCounter.h"
#include "support/TablePayloads.h"

namespace {

constexpr int kRows = 10000;
constexpr const char* kQuest = "quest_master";
constexpr const char* kCharacter = "character_master";

std::string questRow(int i) {
    return fmt::format(
        "\"quest_id\":{0},\"name\":\"クエスト{0}\",\"stage_id\":{1},\"actpt\":{2},"
        "\"stage_effect\":{3},\"next_quest_ids\":\"{4}:{5}\",\"start_date\":\"2015-03-07 05:00:00\"",
        i, i / 10 + 1, i % 20 + 1, i % 7, i + 1, i + 2);
}

std::string characterRow(int i) {
    return fmt::format(
        "\"character_id\":{0},\"character_root_id\":{1},\"root_id\":{1},\"name\":\"キャラクタ{0}\","
        "\"street_name\":\"二つ名{0}\",\"kind\":{2},\"gender\":{3},\"motion_kind\":1,\"element\":{4},"
        "\"rarity\":{5},\"cost\":{6},\"lv\":\"1:40:60\",\"hp\":\"300:1500:2100\","
        "\"attack\":\"90:600:820\",\"defense\":\"70:480:650\",\"speed\":\"40:160:210\","
        "\"attack_cnt\":1,\"endurance\":4,\"skill_gauge_heal\":2,\"evolution_stage_ids\":\"7\","
        "\"evolution_character_ids\":\"{7}\",\"evolution_material_character_ids\":\"3\","
        "\"evolution_material_character_limit_nums\":\"1\",\"evolution_material_material_ids\":\"1\","
        "\"evolution_material_material_nums\":\"3\",\"evolution_derivation_character_ids\":\"\","
        "\"evolution_derivation_material_character_ids\":\"\","
        "\"evolution_derivation_material_character_limit_nums\":\"\","
        "\"evolution_derivation_material_ids\":\"\",\"evolution_derivation_material_nums\":\"\","
        "\"skill_id\":{8},\"illustrator\":\"mivy\",\"illust_flag\":1,\"illust_move_x\":10,"
        "\"illust_move_y\":-5,\"none_ring_flg\":0,\"thema_ids\":\"1:2\",\"hobby\":\"素振り\","
        "\"favorite\":\"パン\",\"dislike\":\"雷\",\"story\":\"村を出たばかりの若者。\","
        "\"voice_attack\":\"va{0}\",\"voice_down\":\"vd{0}\",\"voice_revival\":\"vr{0}\","
        "\"voice_skill_wait\":\"vw{0}\",\"voice_skill\":\"vs{0}\",\"run_type\":0",
        i, (i + 1) / 2, i % 5 + 1, i % 2, i % 6 + 1, i % 5 + 1, i % 10 + 3, i + 1, i % 50 + 1);
}

std::string makeTableJson(std::string (*row)(int)) {
    std::string s = "{\"update_time\":1425672249";
    for (int i = 1; i <= kRows; ++i) s += fmt::format(",\"{}\":{{{}}}", i, row(i));
    return s + "}";
}

const std::string& tableJson(const std::string& name) {
    static const std::string quest = makeTableJson(questRow);
    static const std::string character = makeTableJson(characterRow);
    return name == kQuest ? quest : character;
}

std::string signedPayload(const std::string& name) { return TablePayloads().payload(name, tableJson(name)); }

// The payload's Base64 text, as the reference decodes it.
std::string base64Of(const std::string& name) { return qfn::base64Encode(tableJson(name)); }

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The reference of one load: the raw parse of the table text and OpenSSL's decode of the Base64.
double referenceSeconds(const std::string& text, const std::string& base64, std::vector<unsigned char>& bytes) {
    auto start = std::chrono::steady_clock::now();
    bytes.resize(base64.size() / 4 * 3 + 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                                        static_cast<int>(base64.size()));
    benchmark::DoNotOptimize(decoded);
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    benchmark::DoNotOptimize(doc.IsObject());
    return seconds(start);
}

template <class T>
bool load(T* table, const char* name, const std::string& payload) {
    TableDocument json;
    if (!TableCacheFile::openPayload(name, payload, json)) return false;
    return static_cast<BaseDataTable*>(table)->initResponse(json);
}

template <class T>
void tableFromSignedPayload(benchmark::State& state, const char* name) {
    T* table = T::getOrCreate();
    const std::string payload = signedPayload(name);
    const std::string& text = tableJson(name);
    const std::string base64 = base64Of(name);
    std::vector<unsigned char> bytes;
    // The heap of one load into the empty table, the program's first (the library runs this
    // function more than once, and later runs find the node pool's blocks): at its peak, and
    // what the table keeps.
    struct Heap {
        bool loaded;
        double peak;
        double kept;
    };
    static const Heap measured = [&] {
        table->delValue();
        heap::start();
        const bool loaded = load(table, name, payload);
        heap::stop();
        return Heap{loaded, static_cast<double>(heap::peak()), static_cast<double>(heap::live())};
    }();
    if (!measured.loaded) {
        state.SkipWithError("the payload does not verify (no development key pair?)");
        return;
    }
    const double peak = measured.peak;
    const double kept = measured.kept;
    double ours = 0;
    double reloads = 0;
    double reference = 0;
    for (auto _ : state) {
        // As the start road loads a table: into an empty one (the rows of the last iteration go
        // outside the timed part).
        table->delValue();
        auto start = std::chrono::steady_clock::now();
        load(table, name, payload);
        ours += seconds(start);
        // As the update check reloads one: the rows it held go first.
        start = std::chrono::steady_clock::now();
        load(table, name, payload);
        reloads += seconds(start);
        reference += referenceSeconds(text, base64, bytes);
    }
    if (table->getValueMax() != kRows) state.SkipWithError("the table did not fill");
    const double n = static_cast<double>(state.iterations());
    state.counters["ns_per_row"] = ours / n * 1e9 / kRows;
    state.counters["reference_ns_per_row"] = reference / n * 1e9 / kRows;
    state.counters["x_reference"] = ours / reference;
    state.counters["x_reference_reload"] = reloads / reference;
    state.counters["peak_heap_per_row"] = peak / kRows;
    state.counters["kept_heap_per_row"] = kept / kRows;
    state.counters["text_bytes_per_row"] = static_cast<double>(text.size()) / kRows;
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_MasterTableFromSignedPayload(benchmark::State& state) { tableFromSignedPayload<QuestMaster>(state, kQuest); }
BENCHMARK(BM_MasterTableFromSignedPayload)->Unit(benchmark::kMillisecond);

void BM_CharacterMasterFromSignedPayload(benchmark::State& state) {
    tableFromSignedPayload<CharacterMaster>(state, kCharacter);
}
BENCHMARK(BM_CharacterMasterFromSignedPayload)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
