/*
 * Turns a JSON text into a list of apps, using textOf so that an odd element gives empty strings
 * rather than failing the whole read.
 */
#include "social/AppsIni.h"

#include "engine/JsonReader.h"

namespace {

std::string textOf(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject() || !object.HasMember(key) || !object[key].IsString()) return {};
    // The explicit length keeps text with a zero character inside whole.
    return std::string(object[key].GetString(), object[key].GetStringLength());
}

}  // namespace

bool AppsIni::read(std::string_view text, std::vector<App>& apps) {
    rapidjson::Document ini;
    if (!engine::JsonReader::parse(text, ini) || !ini.IsArray()) return false;
    for (const auto& app : ini.GetArray()) apps.push_back({textOf(app, "image"), textOf(app, "url")});
    return true;
}
