#include "DegreeEndpoints.h"

#include <vector>

#include "AccountStore.h"
#include "RowJson.h"

namespace {

constexpr int kCodeBadRequest = 91;

}  // namespace

DegreeEndpoints::DegreeEndpoints(AccountStore& accounts) : accounts_(accounts) {}

std::optional<std::string> DegreeEndpoints::answer(const std::string& path, const rapidjson::Document& params,
                                                   const std::string& uuid, int& code) {
    if (path != kStatusDegreeConfPath) return std::nullopt;
    std::optional<AccountStore::Account> account = accounts_.accountFor(uuid);
    std::optional<long long> degreeId;
    if (params.IsObject() && params.HasMember("degree_id")) degreeId = RowJson::wholeNumber(params["degree_id"]);
    std::optional<std::string> result;
    if (account && degreeId && *degreeId > 0) result = setDegree(account->ownId, *degreeId);
    if (!result) code = kCodeBadRequest;
    return result;
}

std::optional<std::string> DegreeEndpoints::setDegree(int ownId, long long degreeId) {
    bool earned = false;
    for (const std::string& text : accounts_.rows(ownId, "user_degree")) {
        if (RowJson::numberOf(RowJson::parsed(text), "degree_id") == degreeId) earned = true;
    }
    if (!earned) return std::nullopt;
    std::string status;
    const bool stored = accounts_.editRows(ownId, "user_status", [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row = RowJson::parsed(rows.front());
        RowJson::set(row, row, "degree_id", rapidjson::Value(static_cast<int64_t>(degreeId)));
        rows.front() = RowJson::compact(row);
        status = rows.front();
        return true;
    });
    if (!stored) return std::nullopt;
    return "{\"status\":" + status + "}";
}
