/*
 * Answers two home screen requests, one that reads and one that changes. The view reply starts
 * from the fixture and gets two members worked out anew for each request. The bonus is paid into
 * the player's points before its table is emptied, so a second request finds no row and gets {}.
 */
#include "HomeEndpoints.h"

#include <string>
#include <vector>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "Fixtures.h"
#include "MissionBook.h"
#include "RouteTable.h"
#include "RowJson.h"
#include "ServerClock.h"

using RowJson::numberOf;

void HomeEndpoints::addRoutes(RouteTable& routes) {
    routes.reads(kViewConfigPath, [this](const ApiRequest& r) { return viewConfig(r); });
    routes.changes(kHelperBonusPath, [this](const ApiRequest& r) { return helperBonus(r); });
}

Answer HomeEndpoints::viewConfig(const ApiRequest& request) {
    rapidjson::Document reply = RowJson::parsed(fixtures_.result(kViewConfigPath, request.data()).value_or("{}"));
    const long long now = ServerClock::shared().now();
    long long presents = 0;
    for (const std::string& text : accounts_.rows(request.ownId(), "user_present")) {
        // A present whose end equals now is already out of the count, as the comparison is strict.
        const long long end = ServerClock::dateOf(RowJson::textOf(RowJson::parsed(text), "end_date"));
        presents += end > now;
    }
    RowJson::setNumber(reply, "present", presents);
    RowJson::setMember(reply, "is_cleared_mission", rapidjson::Value(missions_.anyReached(request.ownId())));
    return Answer::result(RowJson::compact(reply));
}

Answer HomeEndpoints::helperBonus(const ApiRequest& request) {
    const int ownId = request.ownId();
    const std::vector<std::string> rows = accounts_.rows(ownId, kHelperBonusTable);
    if (rows.empty()) return Answer::result("{}");
    rapidjson::Document bonus = RowJson::parsed(rows.front());
    // "reward_n" is what the helpers earned; "friend_pt" answers the points the player now holds.
    const std::optional<long long> held = accounts_.adjust(ownId, "user_data", "friend_point", numberOf(bonus, "reward_n"));
    // The rows are cleared further down, so a refusal here leaves the bonus waiting.
    if (!held) return Answer::refused("the account has no player record");
    RowJson::setNumber(bonus, "friend_pt", *held);
    accounts_.editRows(ownId, kHelperBonusTable, [](std::vector<std::string>& left) {
        left.clear();
        return true;
    });
    // The stored record itself becomes the reply, so the account's id is taken out first.
    if (bonus.HasMember("own_id")) bonus.RemoveMember("own_id");
    return Answer::result(RowJson::compact(bonus));
}
