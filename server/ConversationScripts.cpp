#include "ConversationScripts.h"

#include <ctime>
#include <filesystem>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "AccountStore.h"
#include "Fixtures.h"

std::optional<std::string> ConversationScripts::answer(const rapidjson::Document& params, int& code) {
    code = kCodeUnknownConversation;
    if (!params.HasMember("no") || !params["no"].IsInt() || params["no"].GetInt() <= 0) return std::nullopt;
    const int number = params["no"].GetInt();
    // Named by a whole number, the script stays inside its folder.
    const std::filesystem::path file = std::filesystem::path(scriptDir_) / (std::to_string(number) + ".txt");
    std::error_code ec;
    if (scriptDir_.empty() || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::string script = Fixtures::readFile(file);
    while (!script.empty() && (script.back() == '\n' || script.back() == '\r')) script.pop_back();
    if (script.empty()) return std::nullopt;

    const std::string uuid = params.HasMember("uuid") && params["uuid"].IsString() ? params["uuid"].GetString() : "";
    // Dates travel as the game's tables write them, in the server's local time.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
    const std::string row = "{\"own_id\":0,\"conversation_id\":" + std::to_string(number) + ",\"date\":\"" +
                            date + "\"}";
    if (!accounts_.addRow(uuid, "user_conversation", number, row)) return std::nullopt;
    std::optional<std::string> seen = accounts_.tableJsonFor(uuid, "user_conversation");
    if (!seen) return std::nullopt;

    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    w.StartObject();
    w.Key("script");
    w.String(script.c_str(), static_cast<rapidjson::SizeType>(script.size()));
    w.Key("user_conversation");
    w.RawValue(seen->c_str(), seen->size(), rapidjson::kObjectType);
    w.EndObject();
    code = 0;
    return std::string(buf.GetString(), buf.GetSize());
}
