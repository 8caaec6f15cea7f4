// bench-deps: game_data dep_rapidjson OpenSSL::Crypto fmt::fmt
// Building a master table of 10,000 rows from its signed payload (signature check, Base64, JSON
// to value map, one row object per row) against a raw RapidJSON parse of the same table text.
// The time per row and the ratio to the raw parse are what to watch.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <rapidjson/document.h>

#include "data/master/QuestMaster.h"
#include "data/master/TableCacheFile.h"
#include "engine/Settings.h"
#include "lib/Base64.h"

namespace {

constexpr int kRows = 10000;
constexpr const char* kName = "quest_master";

const std::string& tableJson() {
    static const std::string text = [] {
        std::string s = "{\"update_time\":1425672249";
        for (int i = 1; i <= kRows; ++i) {
            s += fmt::format(
                ",\"{0}\":{{\"quest_id\":{0},\"name\":\"クエスト{0}\",\"stage_id\":{1},\"actpt\":{2},"
                "\"stage_effect\":{3},\"next_quest_ids\":\"{4}:{5}\",\"start_date\":\"2015-03-07 05:00:00\"}}",
                i, i / 10 + 1, i % 20 + 1, i % 7, i + 1, i + 2);
        }
        return s + "}";
    }();
    return text;
}

std::string md5Hex(const std::string& text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), out, &length, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", out[i]);
    return hex;
}

// Signed as the local server signs, with the development key pair of the settings.
std::string sign(const std::string& text) {
    FILE* file = std::fopen(engine::Settings::shared().privateKeyFile().c_str(), "rb");
    if (!file) return {};
    EVP_PKEY* key = PEM_read_PrivateKey(file, nullptr, nullptr, nullptr);
    std::fclose(file);
    if (!key) return {};
    const std::string digest = md5Hex(text);
    const auto* data = reinterpret_cast<const unsigned char*>(digest.data());
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    EVP_PKEY_CTX* pctx = nullptr;
    std::vector<unsigned char> sig;
    size_t length = 0;
    if (EVP_DigestSignInit(md, &pctx, EVP_sha256(), nullptr, key) == 1 &&
        EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PSS_PADDING) == 1 &&
        EVP_PKEY_CTX_set_rsa_pss_saltlen(pctx, RSA_PSS_SALTLEN_DIGEST) == 1 &&
        EVP_PKEY_CTX_set_rsa_mgf1_md(pctx, EVP_sha256()) == 1 &&
        EVP_DigestSign(md, nullptr, &length, data, digest.size()) == 1) {
        sig.resize(length);
        if (EVP_DigestSign(md, sig.data(), &length, data, digest.size()) == 1) sig.resize(length);
        else sig.clear();
    }
    EVP_MD_CTX_free(md);
    EVP_PKEY_free(key);
    return qfn::base64Encode(sig);
}

const std::string& signedPayload() {
    static const std::string payload = "{\"r\":\"" + qfn::base64Encode(tableJson()) + "\",\"h\":\"" +
                                       sign(TableCacheFile::signedText(kName, tableJson())) + "\"}";
    return payload;
}

double rawParseSeconds() {
    static const double seconds = [] {
        std::vector<double> runs;
        for (int i = 0; i < 7; ++i) {
            auto start = std::chrono::steady_clock::now();
            rapidjson::Document doc;
            doc.Parse(tableJson().c_str());
            benchmark::DoNotOptimize(doc.IsObject());
            runs.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(runs.begin(), runs.end());
        return runs[runs.size() / 2];
    }();
    return seconds;
}

void BM_MasterTableFromSignedPayload(benchmark::State& state) {
    if (!QuestMaster::_instance) QuestMaster::createInstance();
    const std::string& payload = signedPayload();
    engine::ValueMap probe;
    if (!TableCacheFile::openPayload(kName, payload, probe)) {
        state.SkipWithError("the payload does not verify (no development key pair?)");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        engine::ValueMap table;
        TableCacheFile::openPayload(kName, payload, table);
        QuestMaster::_instance->initResponse(table);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (QuestMaster::_instance->getValueMax() != kRows) state.SkipWithError("the table did not fill");
    const double perIteration = total / static_cast<double>(state.iterations());
    state.counters["ns_per_row"] = perIteration * 1e9 / kRows;
    state.counters["x_raw_parse"] = perIteration / rawParseSeconds();
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_MasterTableFromSignedPayload)->Unit(benchmark::kMillisecond);

void BM_RawRapidJsonParse(benchmark::State& state) {
    const std::string& text = tableJson();
    double total = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        rapidjson::Document doc;
        doc.Parse(text.c_str());
        benchmark::DoNotOptimize(doc.IsObject());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ns_per_row"] = total / static_cast<double>(state.iterations()) * 1e9 / kRows;
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RawRapidJsonParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
