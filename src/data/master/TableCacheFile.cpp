#include "data/master/TableCacheFile.h"

#include "core/HttpClientEx.h"
#include "engine/Base64.h"
#include "engine/Log.h"
#include "lib/AppInfo.h"
#include "lib/Base64.h"
#include "lib/HTTPHelperEx.h"
#include "lib/JSON.h"
#include "ui/EngineUtils.h"

namespace {

constexpr const char* kLogArea = "data";

std::string textOf(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second.asString();
}

}  // namespace

std::string TableCacheFile::makePath(const std::string& folder, const std::string& name) {
    return folder + qfn::base64Encode(name + "v" + qfn::AppInfo::getBuildVersion()) + ".dat";
}

std::string TableCacheFile::signedText(const std::string& name, const std::string& tableJson) {
    return name + "\n" + tableJson;
}

bool TableCacheFile::openPayload(const std::string& name, const std::string& payload, engine::ValueMap& table) {
    bool wellFormed = false;
    engine::ValueMap signedPayload = qfn::JSON::decodeObjectFromString(payload, wellFormed);
    std::vector<uint8_t> bytes;
    if (!wellFormed || !engine::Base64::decode(textOf(signedPayload, "r"), bytes)) return false;
    std::string tableJson(bytes.begin(), bytes.end());
    std::string signature = textOf(signedPayload, "h");
    // The signer lives with the API client.
    HttpClientEx::getInstance();
    if (!HTTPHelperEx::_instance) HTTPHelperEx::createInstance();
    if (signature.empty() || !HTTPHelperEx::_instance->verifyResponse(signature, signedText(name, tableJson))) {
        return false;
    }
    // Signed but broken (cut off, nested too deeply, not an object): the same failure as a bad
    // signature, rather than an empty table nobody could tell from a real one.
    engine::ValueMap decoded = qfn::JSON::decodeObjectFromString(tableJson, wellFormed);
    if (!wellFormed) {
        engine::Log::warning(kLogArea, "the table JSON of " + name + " is not a JSON object");
        return false;
    }
    table = std::move(decoded);
    return true;
}

bool TableCacheFile::read(const std::string& path, const std::string& name, engine::ValueMap& table) {
    if (path.empty() || !EngineUtils::isFileExists(path)) return false;
    if (!openPayload(name, EngineUtils::readFromFile(path), table)) {
        engine::Log::warning(kLogArea, "the cache file of " + name + " does not verify; the table is requested");
        return false;
    }
    return true;
}

void TableCacheFile::write(const std::string& path, const std::string& payload) {
    if (path.empty()) return;
    if (!EngineUtils::writeToFile(payload, path)) {
        engine::Log::warning(kLogArea, "could not write the cache file " + path);
    }
}
