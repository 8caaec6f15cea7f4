/*
 * Fills the requesting account's battle tables with the rows of one fixture account. The route
 * checks both accounts, then copies table by table: it reads the source rows, rewrites their owner
 * and puts them in place of the target's.
 */
#include "TestPlayEndpoints.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "RowJson.h"

namespace {

// The row with its "own_id" made the account's; the row unchanged when it is no object.
std::string ownedBy(const std::string& rowJson, int ownId) {
    rapidjson::Document row;
    row.Parse(rowJson.c_str());
    // The caller stores whatever comes back, so a row that does not parse is still copied, with
    // its text untouched.
    if (row.HasParseError() || !row.IsObject()) return rowJson;
    RowJson::setNumber(row, "own_id", ownId);
    return RowJson::compact(row);
}

std::string successReply(bool success) { return success ? R"({"success":1})" : R"({"success":0})"; }

}  // namespace

TestPlayEndpoints::TestPlayEndpoints(AccountStore& accounts) : accounts_(accounts) {}

const std::vector<std::string>& TestPlayEndpoints::tables() {
    static const std::vector<std::string> names = {
        "user_character", "user_equipment",        "user_party",    "user_status",
        "user_avatar",    "user_avatar_equipment", "user_esoteric",
    };
    return names;
}

void TestPlayEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kCreatePath, [this](const ApiRequest& r) {
        const std::optional<AccountStore::Account> source = accounts_.find(kSourceUuid);
        // The source is tested before its ownId is read, as an empty optional holds none.
        if (!r.registered() || !source || r.ownId() == source->ownId) return Answer::result(successReply(false));
        return Answer::result(successReply(copyTables(source->ownId, r.ownId())));
    });
}

// A table that fails makes the result false, but the loop still goes on to the remaining ones. The
// edit stands left of && for that reason: on the right it would be skipped after the first
// failure.
bool TestPlayEndpoints::copyTables(int fromOwnId, int toOwnId) {
    bool copied = true;
    for (const std::string& table : tables()) {
        std::vector<std::string> rows = accounts_.rows(fromOwnId, table);
        for (std::string& row : rows) row = ownedBy(row, toOwnId);
        // A table the account lacks is left as it is; the others are the test data's.
        copied = accounts_.editRows(toOwnId, table, [&rows](std::vector<std::string>& data) {
            // The whole list is replaced, not merged: three old rows and five source rows leave
            // five.
            data = rows;
            return true;
        }) && copied;
    }
    return copied;
}
