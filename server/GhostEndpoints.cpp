#include "GhostEndpoints.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RewardGiver.h"
#include "RouteTable.h"
#include "RowJson.h"

void GhostEndpoints::addRoutes(RouteTable& routes) {
    routes.reads(kGhostDataPath, [this](const ApiRequest& r) { return ghosts(r); });
    routes.changes(kMessageDeletePath, [this](const ApiRequest& r) { return deleteMessage(r); });
}

std::string GhostEndpoints::tableOf(int ownId, const char* table) {
    return accounts_.tableJson(ownId, table).value_or("{}");
}

Answer GhostEndpoints::ghosts(const ApiRequest& request) {
    return Answer::result("{\"data\":" + tableOf(request.ownId(), kGhostTable) +
                          ",\"message\":" + tableOf(request.ownId(), kMessageTable) + "}");
}

Answer GhostEndpoints::deleteMessage(const ApiRequest& request) {
    const std::optional<long long> id = request.number("id");
    if (!id) return Answer::refused("\"id\" is no number");
    const int ownId = request.ownId();
    std::string reward;
    accounts_.editRows(ownId, kMessageTable, [&](std::vector<std::string>& rows) {
        const size_t before = rows.size();
        std::erase_if(rows, [&](const std::string& text) {
            const rapidjson::Document row = RowJson::parsed(text);
            if (RowJson::numberOf(row, "u_id") != *id) return false;
            reward = RowJson::textOf(row, "item_format");
            return true;
        });
        return rows.size() != before;
    });
    // Given only with the message taken out: a message already gone has paid.
    const std::vector<std::string> rewards = RowJson::split(reward, ',');
    const std::string given = rewards.empty() ? "" : giver_.members(ownId, giver_.give(ownId, rewards));
    // The game has taken the message out of its table before this reply; a table in the reply
    // would bring back one shown since, while deletes are on their way.
    return Answer::result("{" + (given.empty() ? "" : given.substr(1)) + "}");
}
