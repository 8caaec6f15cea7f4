/*
 * Turns JSON files on disk into endpoint answers, shaped by the request's parameters. The path is
 * checked before it becomes part of a file name, then a variant file is tried ahead of the plain
 * one. The chosen text is parsed, its placeholders are filled in place by a recursive walk, and
 * the tree is written back as text. Failures along the way travel as empty strings, and only the
 * last step turns them into an empty optional.
 */
#include "Fixtures.h"

#include <fstream>
#include <sstream>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

// A string gives its bare characters without quotes, other values their JSON text, so that a
// number 7 or a string "7" both read as 7 inside a longer string.
std::string textOf(const rapidjson::Value& v) {
    if (v.IsString()) return std::string(v.GetString(), v.GetStringLength());
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    v.Accept(w);
    return std::string(buf.GetString(), buf.GetSize());
}

// Walks the tree and changes only string values; member names are left alone. Filled-in text is
// not scanned again, so a request value that itself contains "${...}" stays as it was sent.
void fill(rapidjson::Value& v, const rapidjson::Value& params, rapidjson::Document::AllocatorType& alloc) {
    if (v.IsObject()) {
        for (auto& m : v.GetObject()) fill(m.value, params, alloc);
    } else if (v.IsArray()) {
        for (auto& e : v.GetArray()) fill(e, params, alloc);
    } else if (v.IsString()) {
        std::string s(v.GetString(), v.GetStringLength());
        if (s.find("${") == std::string::npos) return;
        // The whole string names one key: take the value with its type.
        if (s.size() > 3 && s.rfind("${", 0) == 0 && s.back() == '}' && s.find('}') == s.size() - 1) {
            std::string key = s.substr(2, s.size() - 3);
            if (params.IsObject() && params.HasMember(key.c_str())) {
                // The parameters live in another document with its own memory, so the value is
                // copied deeply with the fixture's allocator. A key the request lacks leaves an
                // empty string instead.
                v.CopyFrom(params[key.c_str()], alloc);
            } else {
                v.SetString("", alloc);
            }
            return;
        }
        std::string out;
        size_t pos = 0;
        while (pos < s.size()) {
            // With id 7, "id=${id}!" has open 3 and close 7, the key is the 2 characters from 5,
            // and pos moves to 8, giving "id=7!". An opening without a closing brace is copied
            // literally, and a missing key adds nothing.
            size_t open = s.find("${", pos);
            size_t close = open == std::string::npos ? open : s.find('}', open);
            if (open == std::string::npos || close == std::string::npos) {
                out += s.substr(pos);
                break;
            }
            out += s.substr(pos, open - pos);
            std::string key = s.substr(open + 2, close - open - 2);
            if (params.IsObject() && params.HasMember(key.c_str())) out += textOf(params[key.c_str()]);
            pos = close + 1;
        }
        v.SetString(out.c_str(), static_cast<rapidjson::SizeType>(out.size()), alloc);
    }
}

}  // namespace

Fixtures::Fixtures(std::string dataDir) : dataDir_(std::move(dataDir)) {}

const std::vector<std::string>& Fixtures::replyPaths() {
    static const std::vector<std::string> paths = {
        // the service's own notices
        "/mainte/get_mainte_last_date.php", "/home/get_banner_ini.php", "/home/get_apps_ini.php",
        // what is on offer, the same for everyone
        "/gacha/get_gacha_character_list.php", "/shop/stone/get_purchase_config.php",
        // other players: supporters, rankings, recommended parties, matching rooms, a friend's
        // piece
        "/quest/get_support.php", "/tutorial/get_battle_supporter.php", "/match/get_ranking_data.php",
        "/build/info_init.php", "/match/friend_matching.php",
        "/versus/rooms.php", "/versus/join.php",
        "/versus/battle.php", "/item_data/equipment/get_equipment.php",
        // the device's push token, before any account
        "/minigame/reg_push_id.php"};
    return paths;
}

bool Fixtures::validEndpoint(const std::string& path) {
    const std::string ending = ".php";
    // The shortest accepted path has six characters, such as "/a.php"; its stem is then "a". A dot
    // is not among the stem's allowed characters, which is what rules out "..".
    if (path.size() <= ending.size() + 1 || path[0] != '/' ||
        path.compare(path.size() - ending.size(), ending.size(), ending) != 0) {
        return false;
    }
    std::string stem = path.substr(1, path.size() - 1 - ending.size());
    if (stem.empty() || stem.front() == '/' || stem.back() == '/' || stem.find("//") != std::string::npos) return false;
    for (char c : stem) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                  c == '/';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::string> Fixtures::result(const std::string& path, const std::string& paramsJson) const {
    if (!validEndpoint(path)) return std::nullopt;
    // A missing or unreadable fixture reads as "", which is no JSON and answers nothing.
    const std::string base = dataDir_ + path.substr(0, path.size() - 4);
    std::string fixture;
    // An endpoint may keep one fixture per value of a request key ("quest/entry_1101.json" for
    // the quest entry of quest 1101); the plain fixture answers every other value.
    if (const std::string variant = variantOf(path, paramsJson); !variant.empty()) fixture = readFile(base + "_" + variant + ".json");
    // This covers both an endpoint without a variant and a variant whose file is absent or empty.
    if (fixture.empty()) fixture = readFile(base + ".json");
    std::string text = applyTemplate(fixture, paramsJson);
    if (text.empty()) return std::nullopt;
    return text;
}

std::string Fixtures::variantOf(const std::string& path, const std::string& paramsJson) {
    static const std::pair<const char*, const char*> kVariantKeys[] = {
        {"/quest/entry.php", "quest_id"},
        {"/gacha/get_gacha_character_list.php", "id"},
        {"/gacha/retry_conf.php", "id"},
        {"/gacha/retry_get.php", "id"}};
    // Endpoints outside this table have no variant, and neither does a request whose key is
    // missing or whose JSON does not parse.
    for (const auto& [endpoint, key] : kVariantKeys) {
        if (path != endpoint) continue;
        rapidjson::Document params;
        params.Parse(paramsJson.c_str());
        if (params.HasParseError() || !params.IsObject() || !params.HasMember(key)) return {};
        const rapidjson::Value& value = params[key];
        std::string text;
        // The key may come as a number or as text: 1101 and "1101" choose the same file. A
        // negative number fails the digit check below because of its sign.
        if (value.IsInt64()) text = std::to_string(value.GetInt64());
        if (value.IsString()) text = value.GetString();
        // Only a plain number names a file, so that no request can reach another path.
        if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos) return {};
        return text;
    }
    return {};
}

std::string Fixtures::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Fixtures::applyTemplate(const std::string& json, const std::string& paramsJson) {
    rapidjson::Document doc;
    doc.Parse(json.c_str());
    if (doc.HasParseError()) return {};
    rapidjson::Document params;
    params.Parse(paramsJson.c_str());
    // Unreadable parameters, the empty text included, count as an empty object, so the fixture
    // still answers with its placeholders blanked.
    if (params.HasParseError()) params.SetObject();
    fill(doc, params, doc.GetAllocator());
    return textOf(doc);
}
