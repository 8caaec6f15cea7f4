/*
 * Lets an account wear a degree it has earned. The route passes on only a positive id; setDegree
 * then looks for it in the user_degree rows before it edits the user_status row, and the new text
 * of that row becomes the answer.
 */
#include "DegreeEndpoints.h"

#include <vector>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "RowJson.h"

DegreeEndpoints::DegreeEndpoints(AccountStore& accounts) : accounts_(accounts) {}

void DegreeEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kStatusDegreeConfPath, [this](const ApiRequest& r) {
        const std::optional<long long> degreeId = r.number("degree_id");
        return Answer::orRefused(degreeId && *degreeId > 0 ? setDegree(r.ownId(), *degreeId) : std::nullopt,
                                 "the account has not earned the degree");
    });
}

std::optional<std::string> DegreeEndpoints::setDegree(int ownId, long long degreeId) {
    bool earned = false;
    for (const std::string& text : accounts_.rows(ownId, "user_degree")) {
        if (RowJson::numberOf(RowJson::parsed(text), "degree_id") == degreeId) earned = true;
    }
    if (!earned) return std::nullopt;
    std::string status;
    const bool stored = accounts_.editRows(ownId, "user_status", [&](std::vector<std::string>& rows) {
        // Without a status row there is nothing to wear the degree on, and the request is refused.
        if (rows.empty()) return false;
        rapidjson::Document row = RowJson::parsed(rows.front());
        RowJson::set(row, row, "degree_id", rapidjson::Value(static_cast<int64_t>(degreeId)));
        rows.front() = RowJson::compact(row);
        // Copied out because rows belongs to the edit, while the answer is built after it.
        status = rows.front();
        return true;
    });
    if (!stored) return std::nullopt;
    return "{\"status\":" + status + "}";
}
