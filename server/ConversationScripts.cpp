/*
 * Answers a conversation request by loading the numbered script file, recording the conversation
 * as seen, and returning the script with the account's seen rows. The script is checked before the
 * row is added, so a number with no usable script leaves the account's rows untouched.
 */
#include "ConversationScripts.h"

#include <ctime>
#include <filesystem>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "AccountStore.h"
#include "ServerClock.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "Fixtures.h"

void ConversationScripts::addRoutes(RouteTable& routes) {
    routes.changes(kPath, [this](const ApiRequest& r) {
        return Answer::from(answer(r), kCodeUnknownConversation, "no script of that number");
    });
}

std::optional<std::string> ConversationScripts::answer(const ApiRequest& request) {
    const std::optional<long long> no = request.number("no");
    // The upper bound keeps the number within int for the cast below.
    if (!no || *no <= 0 || *no > 1000000000) return std::nullopt;
    const int number = static_cast<int>(*no);
    // Named by a whole number, the script stays inside its folder.
    const std::filesystem::path file = std::filesystem::path(scriptDir_) / (std::to_string(number) + ".txt");
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code ec;
    if (scriptDir_.empty() || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::string script = Fixtures::readFile(file);
    while (!script.empty() && (script.back() == '\n' || script.back() == '\r')) script.pop_back();
    if (script.empty()) return std::nullopt;

    // Dates travel as the game's tables write them, in the server's local time.
    const std::string date = ServerClock::shared().nowText();
    const std::string row = "{\"own_id\":0,\"conversation_id\":" + std::to_string(number) + ",\"date\":\"" +
                            date + "\"}";
    // Added before the table is read back, so the answer already includes this conversation.
    if (!accounts_.addRow(request.ownId(), "user_conversation", number, row)) return std::nullopt;
    std::optional<std::string> seen = accounts_.tableJson(request.ownId(), "user_conversation");
    if (!seen) return std::nullopt;

    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    w.StartObject();
    w.Key("script");
    w.String(script.c_str(), static_cast<rapidjson::SizeType>(script.size()));
    w.Key("user_conversation");
    // Already JSON, so it goes in unescaped, while the script above is escaped as a string.
    w.RawValue(seen->c_str(), seen->size(), rapidjson::kObjectType);
    w.EndObject();
    return std::string(buf.GetString(), buf.GetSize());
}
