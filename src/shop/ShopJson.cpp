/*
 * Reads JSON texts and the values in them with fallbacks, so that callers can take fields without
 * checking each one first. Parse errors go to the message box in one place, which the array reader
 * shares.
 */
#include "shop/ShopJson.h"

#include <cstdlib>

#include "engine/Application.h"
#include "engine/JsonReader.h"
#include "lib/JSON.h"

bool ShopJson::parseOrTell(const std::string& text, rapidjson::Document& document) {
    std::string error;
    if (engine::JsonReader::parse(text, document, &error)) return true;
    engine::Application::shared().showMessageBox(error, kErrorTitle);
    return false;
}

// `parsed` tells a broken text from a valid one that is not an array: \"{}\" gives an empty result
// with `parsed` true and no message.
engine::ValueVector ShopJson::arrayOrTell(const std::string& text, bool& parsed) {
    rapidjson::Document document;
    parsed = parseOrTell(text, document);
    if (!parsed) return {};
    if (!document.IsArray()) return {};
    return qfn::JSON::decodeArrayFromString(text);
}

std::string ShopJson::breakLines(std::string text) {
    // The search goes on just behind the inserted break. Each hit shortens the text by one
    // character: a, backslash, n, b becomes three characters.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

const engine::Value& ShopJson::at(const engine::ValueMap& map, const char* key) {
    // Static, because the function returns a reference and the none value must outlive the call.
    static const engine::Value kNone;
    auto it = map.find(key);
    return it == map.end() ? kNone : it->second;
}

// Numbers and numeric strings both count: 9.8 is cut to 9 and \"120\" gives 120, while a text
// without leading digits, a bool or null gives 0.
int ShopJson::intOf(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject()) return 0;
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return 0;
    const rapidjson::Value& v = it->value;
    if (v.IsInt()) return v.GetInt();
    if (v.IsNumber()) return static_cast<int>(v.GetDouble());
    if (v.IsString()) return std::atoi(v.GetString());
    return 0;
}

std::string ShopJson::textOf(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject()) return {};
    auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsString()) return {};
    // The length is passed along so that a zero character inside the text does not end it early.
    return std::string(it->value.GetString(), it->value.GetStringLength());
}
