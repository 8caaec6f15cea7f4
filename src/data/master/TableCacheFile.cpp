#include "data/master/TableCacheFile.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <list>
#include <string_view>
#include <system_error>
#include <thread>

#include "core/HttpClientEx.h"
#include "data/master/BatchHelpers.h"
#include "data/master/TableDocument.h"
#include "engine/Base64.h"
#include "engine/FileSystem.h"
#include "engine/Folder.h"
#include "engine/JsonReader.h"
#include "engine/Log.h"
#include "lib/AppInfo.h"
#include "lib/Base64.h"
#include "lib/HTTPHelperEx.h"
#include "lib/JSON.h"
#include "ui/EngineUtils.h"

namespace {

constexpr const char* kLogArea = "data";

// The two members of a payload object, "r" and "h", read as a value map would read them (the
// first of repeated keys counts; another kind of value reads as its text) from the parse events.
class PayloadFields {
public:
    bool Null() { return value(engine::Value()); }
    bool Bool(bool b) { return value(engine::Value(b)); }
    bool Int(int i) { return value(engine::Value(i)); }
    bool Uint(unsigned u) { return value(engine::Value(int64_t(u))); }
    bool Int64(int64_t i) { return value(engine::Value(i)); }
    bool Uint64(uint64_t u) { return value(u <= uint64_t(INT64_MAX) ? engine::Value(int64_t(u)) : engine::Value(double(u))); }
    bool Double(double d) { return value(engine::Value(d)); }
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; }
    bool String(const char* s, rapidjson::SizeType length, bool) {
        if (depth_ == 1 && pending_) *pending_ = std::string_view(s, length);
        pending_ = nullptr;
        return true;
    }
    bool Key(const char* s, rapidjson::SizeType length, bool) {
        if (depth_ != 1) return true;
        const std::string_view key(s, length);
        if (key == "r" && !seenText_) {
            seenText_ = true;
            pending_ = &text_;
        } else if (key == "h" && !seenSignature_) {
            seenSignature_ = true;
            pending_ = &signature_;
        }
        return true;
    }
    bool StartObject() {
        if (depth_ == 0) object_ = true;
        return open();
    }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    bool isObject() const { return object_; }
    std::string_view text() const { return text_; }
    std::string_view signature() const { return signature_; }

private:
    bool value(const engine::Value& v) {
        if (depth_ == 1 && pending_) {
            owned_.push_back(v.asString());
            *pending_ = owned_.back();
        }
        pending_ = nullptr;
        return true;
    }
    // A container as the value reads as "".
    bool open() {
        if (depth_ == 1) pending_ = nullptr;
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }

    int depth_ = 0;
    bool object_ = false;
    bool seenText_ = false;
    bool seenSignature_ = false;
    std::string_view* pending_ = nullptr;
    std::string_view text_;
    std::string_view signature_;
    // The texts of values that are not strings (a list: views into it must stay put).
    std::list<std::string> owned_;
};

// The payload as the server writes it, {"r":"<Base64>","h":"<Base64>"} with nothing else: its two
// texts without a parse, which would spend most of its time stepping through the Base64. Base64
// needs no escapes, so a quote ends each text; false for any other shape (spaces, escapes, other
// members), which the parse then reads.
bool splitPlainPayload(std::string_view payload, std::string_view& text, std::string_view& signature) {
    constexpr std::string_view kHead = "{\"r\":\"", kMiddle = "\",\"h\":\"", kTail = "\"}";
    if (payload.size() < kHead.size() + kMiddle.size() + kTail.size() || payload.substr(0, kHead.size()) != kHead) {
        return false;
    }
    const size_t textEnd = payload.find('"', kHead.size());
    if (textEnd == std::string_view::npos || payload.substr(textEnd, kMiddle.size()) != kMiddle) return false;
    const size_t signatureStart = textEnd + kMiddle.size();
    const size_t signatureEnd = payload.find('"', signatureStart);
    if (signatureEnd == std::string_view::npos || payload.substr(signatureEnd) != kTail) return false;
    text = payload.substr(kHead.size(), textEnd - kHead.size());
    signature = payload.substr(signatureStart, signatureEnd - signatureStart);
    // A backslash is an escape the parse must read.
    return text.find('\\') == std::string_view::npos && signature.find('\\') == std::string_view::npos;
}

// Runs work(0) .. work(count - 1) on a few threads, the calling one included, and done(i, result)
// on the calling thread for every i in order, each as soon as one work(i) has given its result,
// while the others go on; it returns when all are done. The first result of an i counts: the
// thread that gave it runs finish(i, result) at once, on its own, and only then is i done. The
// calling thread never waits on a helper's work: when the next in order is still being worked
// out and nothing is left to begin, it works that one out itself (work must be a pure function
// of i), and only a finish already under way is waited for. Without threads to be had, the
// calling one does it all.
template <class Result, class Work, class Finish, class Done>
void shareOut(size_t count, Work work, Finish finish, Done done) {
    // A helper for every eight tables, up to the few there are.
    constexpr size_t kTablesPerHelper = 8;
    // Where an i stands: being worked out (perhaps twice), its first result being finished, done.
    enum State : char { kOpen, kFinishing, kDone };
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t helpers = std::min({BatchHelpers::kMostHelpers, cores - 1, count / kTablesPerHelper});
    std::atomic<size_t> next{0};
    std::vector<Result> results(count);
    // An i's result and what its finish wrote are published by its state turning to done.
    std::vector<std::atomic<State>> states(count);
    auto give = [&](size_t i, Result&& result) {
        State open = kOpen;
        if (!states[i].compare_exchange_strong(open, kFinishing, std::memory_order_acq_rel)) return;
        finish(i, result);
        results[i] = std::move(result);
        states[i].store(kDone, std::memory_order_release);
        states[i].notify_all();
    };
    auto stateOf = [&](size_t i) { return states[i].load(std::memory_order_acquire); };
    auto run = [&] {
        for (size_t i = next++; i < count; i = next++) give(i, work(i));
    };
    BatchHelpers* shared = helpers > 0 ? BatchHelpers::begin() : nullptr;
    const std::function<void()> job = run;
    if (shared) shared->share(helpers, job);
    for (size_t i = 0; i < count; ++i) {
        for (State state = stateOf(i); state != kDone; state = stateOf(i)) {
            // While the next in order is still with another thread, this one takes on one not
            // yet begun; when none is left, the next in order itself, unless its result is in.
            const size_t mine = next++;
            if (mine < count) {
                give(mine, work(mine));
            } else if (state == kOpen) {
                give(i, work(i));
            } else {
                states[i].wait(kFinishing, std::memory_order_acquire);
            }
        }
        done(i, results[i]);
    }
    if (shared) shared->end();
}

}  // namespace

std::string TableCacheFile::makePath(const std::string& folder, const std::string& name) {
    return folder + qfn::base64Encode(name + "v" + qfn::AppInfo::getBuildVersion()) + ".dat";
}

std::string TableCacheFile::signedText(const std::string& name, const std::string& tableJson) {
    return name + "\n" + tableJson;
}

bool TableCacheFile::decodedPayload(const std::string& payload, std::string& tableJson, std::string& signature) {
    std::string_view text, signatureText;
    std::string scratch;
    PayloadFields fields;
    if (!splitPlainPayload(payload, text, signatureText)) {
        // Parsed in place in a copy: the Base64 text, by far the payload's largest part, is then
        // decoded where it lies instead of being copied into a value first.
        scratch = payload;
        if (!engine::JsonReader::parseEventsInPlace(scratch.data(), scratch.size(), fields) || !fields.isObject()) {
            return false;
        }
        text = fields.text();
        signatureText = fields.signature();
    }
    if (!engine::Base64::decode(text, tableJson)) return false;
    signature.assign(signatureText);
    return !signature.empty();
}

bool TableCacheFile::verifiedText(const std::string& name, const std::string& payload, std::string& tableJson) {
    std::string signature;
    if (!decodedPayload(payload, tableJson, signature)) return false;
    // The text signed is signedText's, digested without joining a copy of it.
    const qfn::HTTPHelper& signer = signerOf();
    return signer.verifyDigest(signature, signer.payloadDigest({name, "\n", tableJson}));
}

const qfn::HTTPHelper& TableCacheFile::signerOf() {
    // The signer lives with the API client.
    HttpClientEx::getInstance();
    if (!HTTPHelperEx::_instance) HTTPHelperEx::createInstance();
    return *HTTPHelperEx::_instance;
}

TableCacheFile::Outcome TableCacheFile::open(const std::string& name, const std::string& payload,
                                             TableDocument& table) {
    std::string tableJson, signature;
    if (!decodedPayload(payload, tableJson, signature)) return Outcome::kNotVerified;
    const qfn::HTTPHelper& signer = signerOf();
    TableDocument decoded;
    std::string digest;
    bool parsed = false;
    bool aside = false;
    if (tableJson.size() >= kDigestAsideBytes) {
        // A large table's digest is taken on a helper thread while this one parses a copy of its
        // text: the two take about as long, and the parse changes the text it reads. Nothing is
        // built from the document unless the signature holds.
        std::thread digester;
        try {
            digester = std::thread([&] { digest = signer.payloadDigest({name, "\n", tableJson}); });
        } catch (const std::system_error&) {
        }
        if (digester.joinable()) {
            aside = true;
            parsed = decoded.parse(std::string(tableJson));
            digester.join();
        }
    }
    if (!aside) digest = signer.payloadDigest({name, "\n", tableJson});
    if (!signer.verifyDigest(signature, digest)) return Outcome::kNotVerified;
    if (!aside) parsed = decoded.parse(std::move(tableJson));
    // Signed but broken (cut off, nested too deeply, not an object): the same failure as a bad
    // signature, rather than an empty table nobody could tell from a real one.
    if (!parsed) return Outcome::kNotAnObject;
    table.swap(decoded);
    return Outcome::kOpened;
}

void TableCacheFile::warn(const std::string& name, Outcome outcome, bool fromFile) {
    if (outcome == Outcome::kNotAnObject) {
        engine::Log::warning(kLogArea, "the table JSON of " + name + " is not a JSON object");
    }
    if (fromFile && outcome != Outcome::kOpened && outcome != Outcome::kMissing) {
        engine::Log::warning(kLogArea, "the cache file of " + name + " does not verify; the table is requested");
    }
}

bool TableCacheFile::openPayload(const std::string& name, const std::string& payload, engine::ValueMap& table) {
    std::string tableJson;
    if (!verifiedText(name, payload, tableJson)) return false;
    // Signed but broken (cut off, nested too deeply, not an object): the same failure as a bad
    // signature, rather than an empty table nobody could tell from a real one.
    bool wellFormed = false;
    engine::ValueMap decoded = qfn::JSON::decodeObjectFromString(tableJson, wellFormed);
    if (!wellFormed) {
        engine::Log::warning(kLogArea, "the table JSON of " + name + " is not a JSON object");
        return false;
    }
    table = std::move(decoded);
    return true;
}

bool TableCacheFile::openPayload(const std::string& name, const std::string& payload, TableDocument& table) {
    const Outcome outcome = open(name, payload, table);
    warn(name, outcome, false);
    return outcome == Outcome::kOpened;
}

template <class Table>
bool TableCacheFile::readInto(const std::string& path, const std::string& name, Table& table) {
    if (path.empty() || !EngineUtils::isFileExists(path)) return false;
    if (!openPayload(name, EngineUtils::readFromFile(path), table)) {
        engine::Log::warning(kLogArea, "the cache file of " + name + " does not verify; the table is requested");
        return false;
    }
    return true;
}

bool TableCacheFile::read(const std::string& path, const std::string& name, engine::ValueMap& table) {
    return readInto(path, name, table);
}

bool TableCacheFile::read(const std::string& path, const std::string& name, TableDocument& table) {
    std::vector<Opening> batch(1);
    batch.front().name = name;
    batch.front().path = path;
    openAll(batch);
    if (batch.front().opened) table.swap(batch.front().document);
    return batch.front().opened;
}

void TableCacheFile::openAll(std::vector<Opening>& batch) { openAll(batch, nullptr, nullptr); }

void TableCacheFile::openAll(std::vector<Opening>& batch, const std::function<void(Opening&)>& each) {
    openAll(batch, each, nullptr);
}

void TableCacheFile::openAll(std::vector<Opening>& batch, const std::function<void(Opening&)>& each,
                             const std::function<void(Opening&)>& fill) {
    // Made here, before any helper thread could race to make them.
    signerOf();
    // What one opening gave, kept apart from the batch until it is taken: the same opening may
    // be worked out twice (shareOut), and only the first result counts. The work reads only an
    // opening's name, path, payload, wantsValues and fillsAnywhere, which nothing changes while
    // the batch is open; the rest of an opening is written by the thread whose result counted
    // (a fill) or by the calling thread once the opening is done.
    struct Opened {
        Outcome outcome = Outcome::kMissing;
        TableDocument document;
        engine::ValueMap values;
    };
    auto take = [](Opening& opening, Opened& opened) {
        opening.opened = opened.outcome == Outcome::kOpened;
        opening.document.swap(opened.document);
        opening.values.swap(opened.values);
    };
    // The cache files' folders, each opened once for the batch: a file is then opened by its
    // name in its folder, without the walk of the folder's path from the root at every file.
    const std::string writable = engine::FileSystem::shared().writablePath();
    std::vector<std::string_view> folderPaths;
    std::vector<engine::Folder> folders;
    std::vector<size_t> folderOf(batch.size(), 0);
    for (size_t i = 0; i < batch.size(); ++i) {
        if (batch[i].path.empty()) continue;
        const std::string_view path = batch[i].path;
        const std::string_view folder = path.substr(0, path.rfind('/') + 1);
        folderOf[i] = static_cast<size_t>(std::find(folderPaths.begin(), folderPaths.end(), folder) - folderPaths.begin());
        if (folderOf[i] == folderPaths.size()) {
            folderPaths.push_back(folder);
            folders.emplace_back(writable + std::string(folder));
        }
    }
    shareOut<Opened>(
        batch.size(),
        [&batch, &folders, &folderOf](size_t i) {
            const Opening& opening = batch[i];
            Opened opened;
            if (opening.path.empty()) {
                if (opening.payload) opened.outcome = open(opening.name, *opening.payload, opened.document);
            } else {
                // A missing folder reads as a missing file.
                std::string payload;
                const char* name = opening.path.c_str() + (opening.path.rfind('/') + 1);
                if (!folders[folderOf[i]].readText(name, payload)) return opened;
                opened.outcome = open(opening.name, payload, opened.document);
            }
            if (opened.outcome == Outcome::kOpened && opening.wantsValues) {
                opened.values = opened.document.toValueMap();
                opened.document = TableDocument();
            }
            return opened;
        },
        [&batch, &fill, &take](size_t i, Opened& opened) {
            Opening& opening = batch[i];
            if (!fill || !opening.fillsAnywhere || opened.outcome != Outcome::kOpened) return;
            take(opening, opened);
            fill(opening);
            opening.filled = true;
        },
        // The log is written on this thread, in the batch's order.
        [&batch, &each, &take](size_t i, Opened& opened) {
            Opening& opening = batch[i];
            if (!opening.filled) take(opening, opened);
            warn(opening.name, opened.outcome, !opening.path.empty());
            if (each) each(opening);
        });
}

void TableCacheFile::write(const std::string& path, const std::string& payload) {
    if (path.empty()) return;
    if (!EngineUtils::writeToFile(payload, path)) {
        engine::Log::warning(kLogArea, "could not write the cache file " + path);
    }
}
