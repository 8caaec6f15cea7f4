/*
 * Builds the replies of the batched table requests and reads the table files behind them. A batch
 * request is split into names, each name goes through the caller's lookup, and the JSON found is
 * wrapped with a signature and collected under its name. tableJson can serve as such a lookup for
 * tables kept on disk, and updateTimes lists the same folders with the time each table states. The
 * object holds only the data folder and a reference to the crypto object, which must outlive it.
 */
#include "TableFixtures.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "Fixtures.h"
#include "RowJson.h"
#include "ServerCrypto.h"

namespace {

using RowJson::compact;

}  // namespace

// Since "." is not among the allowed characters, neither ".." nor a file ending can appear.
// "user/exp_table" passes, while "/user", "user/" and "a//b" do not.
bool TableFixtures::safeTableName(const std::string& name) {
    if (name.empty() || name.size() > 128) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '/';
        if (!ok) return false;
    }
    return name.front() != '/' && name.back() != '/' && name.find("//") == std::string::npos;
}

namespace {

// Empty parts are dropped, so ":a::b:" gives "a" and "b", and an empty text gives no names.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(':', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) names.push_back(text.substr(start, end - start));
        // Steps past the separator. After the last part this is size + 1, which ends the loop even
        // though it also runs for start equal to size.
        start = end + 1;
    }
    return names;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

TableFixtures::TableFixtures(std::string dataDir, const ServerCrypto& crypto)
    : dataDir_(std::move(dataDir)), crypto_(crypto) {}

std::string TableFixtures::batchKind(const std::string& path) {
    if (path == "/master/get_master_data_v2.php") return "master";
    if (path == "/user/get_user_data_v2.php") return "user";
    if (path == "/ini/get_ini_data_v2.php") return "ini";
    return {};
}

// Gives nothing for a malformed name, a file that cannot be opened or text that does not parse, so
// a caller cannot tell these cases apart.
std::optional<std::string> TableFixtures::tableJson(const std::string& kind, const std::string& name) const {
    std::string file = name;
    if (kind == "ini") {
        const std::string ending = ".ini";
        // The size check demands at least one character between the slash and the ending: "/a.ini"
        // passes and "/.ini" does not.
        if (file.size() <= ending.size() + 1 || file[0] != '/' ||
            file.compare(file.size() - ending.size(), ending.size(), ending) != 0) {
            return std::nullopt;
        }
        // The slash and the ending must go before the name check, which would refuse both.
        file = file.substr(1, file.size() - 1 - ending.size());
    }
    if (!safeTableName(file)) return std::nullopt;
    std::ifstream in(dataDir_ + "/tables/" + kind + "/" + file + ".json", std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(ss.str().c_str());
    if (doc.HasParseError()) return std::nullopt;
    // Parsing and writing again drops the file's own spacing, so its layout does not affect the
    // text that gets signed.
    return compact(doc);
}

std::string TableFixtures::updateTimes() const {
    namespace fs = std::filesystem;
    rapidjson::Document times(rapidjson::kObjectType);
    auto& alloc = times.GetAllocator();
    auto add = [&](const std::string& name, const fs::path& file) {
        rapidjson::Document table = RowJson::parsed(Fixtures::readFile(file.string()));
        // Name and value are given the document's allocator because the name passed in is gone
        // after the call, while the document is written out later.
        times.AddMember(rapidjson::Value(name.c_str(), alloc), rapidjson::Value(static_cast<int64_t>(RowJson::numberOf(table, "update_time"))),
                        alloc);
    };
    std::error_code ec;
    std::vector<fs::path> files;
    for (const char* kind : {"master", "ini"}) {
        const fs::path root = fs::path(dataDir_) / "tables" / kind;
        // The error code forms keep a missing or unreadable folder from throwing; the walk ends
        // there and the files found so far still count.
        for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
        }
    }
    // Directory order is not specified, so sorting keeps the result the same from run to run.
    std::sort(files.begin(), files.end());
    const fs::path ini = fs::path(dataDir_) / "tables" / "ini";
    for (const fs::path& file : files) {
        const std::string relative = fs::relative(file, ini, ec).generic_string();
        // Seen from the ini folder, a master file's path begins with "..", and this tells the two
        // kinds apart.
        const bool isIni = !ec && relative.rfind("..", 0) != 0;
        // Cuts the five characters of ".json" and builds the request name, so
        // "user/exp_table.json" becomes "/user/exp_table.ini". A master table goes by its bare
        // file name, without folders.
        add(isIni ? "/" + relative.substr(0, relative.size() - 5) + ".ini" : file.stem().string(), file);
    }
    return compact(times);
}

std::string TableFixtures::signedPayload(const std::string& name, const std::string& json, bool badSignature) const {
    // The name is signed but not put in the payload, so the receiver has to supply the name it
    // asked for when checking. For a bad signature one extra space is signed: the signature is
    // real but does not belong to the text sent in "r".
    std::string signature = crypto_.signPayload(name + "\n" + json + (badSignature ? " " : ""));
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    const std::string r = ServerCrypto::base64Encode(json);
    w.StartObject();
    w.Key("r");
    w.String(r.c_str(), static_cast<rapidjson::SizeType>(r.size()));
    w.Key("h");
    w.String(signature.c_str(), static_cast<rapidjson::SizeType>(signature.size()));
    w.EndObject();
    return std::string(buf.GetString(), buf.GetSize());
}

// Parameters that do not parse, or that lack a text "list", count as an empty list and give an
// empty object instead of an error.
std::string TableFixtures::batch(const std::string& paramsJson, const Lookup& lookup,
                                 const std::vector<std::string>& badTables,
                                 const std::vector<std::string>& omitTables,
                                 const std::vector<std::string>& brokenTables) const {
    rapidjson::Document params;
    params.Parse(paramsJson.c_str());
    std::string list;
    if (!params.HasParseError() && params.IsObject() && params.HasMember("list") && params["list"].IsString()) {
        list = params["list"].GetString();
    }
    rapidjson::Document result(rapidjson::kObjectType);
    auto& alloc = result.GetAllocator();
    for (const std::string& name : splitList(list)) {
        if (contains(omitTables, name)) continue;
        std::optional<std::string> json = lookup(name);
        if (!json) continue;
        // The cut comes before signing, so the signature matches the shortened text and only
        // parsing the table can fail. A table of 101 bytes travels as its first 50.
        if (contains(brokenTables, name)) json->resize(json->size() / 2);
        std::string payload = signedPayload(name, *json, contains(badTables, name));
        // The payload is added as a string, not as a nested object, so the receiver has to parse
        // it a second time.
        result.AddMember(rapidjson::Value(name.c_str(), alloc), rapidjson::Value(payload.c_str(), alloc), alloc);
    }
    return compact(result);
}
