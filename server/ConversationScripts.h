#pragma once

#include <optional>
#include <string>

#include <rapidjson/fwd.h>

class AccountStore;
class ApiRequest;
class RouteTable;

// "/conversation/get_adv_data.php" {"no"}: the packed script of that conversation (the build
// packs each readable source server/data/conversation/src/<no>.xml into <no>.txt of the script
// folder) and the account's seen conversations, this one added to its "user_conversation" rows
// (a conversation seen before keeps its first row).
class ConversationScripts {
public:
    static constexpr const char* kPath = "/conversation/get_adv_data.php";
    // A number without a script, or none at all.
    static constexpr int kCodeUnknownConversation = 93;

    ConversationScripts(std::string scriptDir, AccountStore& accounts) : scriptDir_(std::move(scriptDir)), accounts_(accounts) {}

    void addRoutes(RouteTable& routes);

private:
    // The result JSON; nothing for a number without a script.
    std::optional<std::string> answer(const ApiRequest& request);

    std::string scriptDir_;
    AccountStore& accounts_;
};
