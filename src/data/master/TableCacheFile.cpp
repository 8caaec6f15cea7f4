#include "data/master/TableCacheFile.h"

#include <cstdint>
#include <list>
#include <string_view>

#include "core/HttpClientEx.h"
#include "data/master/TableDocument.h"
#include "engine/Base64.h"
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

}  // namespace

std::string TableCacheFile::makePath(const std::string& folder, const std::string& name) {
    return folder + qfn::base64Encode(name + "v" + qfn::AppInfo::getBuildVersion()) + ".dat";
}

std::string TableCacheFile::signedText(const std::string& name, const std::string& tableJson) {
    return name + "\n" + tableJson;
}

bool TableCacheFile::verifiedText(const std::string& name, const std::string& payload, std::string& tableJson) {
    // Parsed in place in a copy: the Base64 text, by far the payload's largest part, is then
    // decoded where it lies instead of being copied into a value first.
    std::string scratch(payload);
    PayloadFields fields;
    if (!engine::JsonReader::parseEventsInPlace(scratch.data(), scratch.size(), fields) || !fields.isObject()) {
        return false;
    }
    if (!engine::Base64::decode(fields.text(), tableJson)) return false;
    const std::string signature(fields.signature());
    // The signer lives with the API client.
    HttpClientEx::getInstance();
    if (!HTTPHelperEx::_instance) HTTPHelperEx::createInstance();
    // The text signed is signedText's, digested without joining a copy of it.
    const qfn::HTTPHelper& signer = *HTTPHelperEx::_instance;
    return !signature.empty() && signer.verifyDigest(signature, signer.payloadDigest({name, "\n", tableJson}));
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
    std::string tableJson;
    if (!verifiedText(name, payload, tableJson)) return false;
    TableDocument decoded;
    if (!decoded.parse(std::move(tableJson))) {
        engine::Log::warning(kLogArea, "the table JSON of " + name + " is not a JSON object");
        return false;
    }
    table.swap(decoded);
    return true;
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
    return readInto(path, name, table);
}

void TableCacheFile::write(const std::string& path, const std::string& payload) {
    if (path.empty()) return;
    if (!EngineUtils::writeToFile(payload, path)) {
        engine::Log::warning(kLogArea, "could not write the cache file " + path);
    }
}
