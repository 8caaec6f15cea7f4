/*
 * Lets a player spend status points, take them back and choose an esoteric skill, with each rule
 * checked against tables read from the data directory. Every route goes through one wrapper that
 * loads those tables before the first request does its work and turns an empty result into a
 * refusal with the route's reason. The handlers edit JSON rows through AccountStore: a callback
 * parses a row, checks it, writes it back and returns true, or returns false to give up the edit.
 * The text written back is also kept for the reply, so the client is shown what was stored.
 */
#include "MainCharacterEndpoints.h"

#include <filesystem>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "Fixtures.h"
#include "RowJson.h"

namespace {

using namespace RowJson;

// The statuses a forget puts back: those of a new player.
constexpr long long kBaseStatus = 1;
// The names serve both as request keys and as "user_status" columns, and their positions pair them
// with the amounts in statusConf. A reordering also changes which status is paid for first.
constexpr const char* kStatuses[3] = {"magic", "chant", "inte"};

std::string readTable(const std::string& dataDir, const char* relative) {
    return Fixtures::readFile((std::filesystem::path(dataDir) / "tables" / relative).string());
}

// An amount the request must carry: a whole number of 0 or more.
std::optional<long long> amountParam(const rapidjson::Document& params, const char* key) {
    if (!params.IsObject() || !params.HasMember(key)) return std::nullopt;
    std::optional<long long> amount = wholeNumber(params[key]);
    // Zero is accepted, so a request can raise one status and leave the others, but it must still
    // name all three.
    if (!amount || *amount < 0) return std::nullopt;
    return amount;
}

}  // namespace

MainCharacterEndpoints::MainCharacterEndpoints(std::string dataDir, AccountStore& accounts)
    : dataDir_(std::move(dataDir)), accounts_(accounts) {}

// Runs under the once flag in addRoutes. The handlers only read these members afterwards, which is
// why they take no lock of their own.
void MainCharacterEndpoints::loadTables() {
    rapidjson::Document points = parsed(readTable(dataDir_, "ini/user/status_point_table.json"));
    for (const auto& member : points.GetObject()) {
        // Members that are not objects are passed over, so the table may hold plain values beside
        // its price rows.
        if (!member.value.IsObject()) continue;
        points_.push_back({numberOf(member.value, "min"), numberOf(member.value, "max"), numberOf(member.value, "use_point")});
    }
    // An id of 0 turns the ticket off: statusResetConf then goes straight to the stones.
    resetTicket_ = numberOf(parsed(readTable(dataDir_, "ini/item/ticket/item_id.json")), "status_reset_id");
    for (const auto& [id, row] : keyedRows(readTable(dataDir_, "master/esoteric_master.json"), "esoteric_id")) {
        esotericCosts_[id] = numberOf(row, "cost");
    }
    for (const auto& [id, row] : keyedRows(readTable(dataDir_, "master/avatar_master.json"), "avatar_id")) {
        avatarInte_[id] = numberOf(row, "inte");
    }
}

long long MainCharacterEndpoints::stepCost(long long value) const {
    for (const PointRow& row : points_) {
        // Rows are matched on the value being reached, not the one held, and both bounds are
        // inclusive. With a row of min 10, max 19 and price 2, going from 9 to 10 costs 2, while
        // going from 19 to 20 needs the next row. The first row that fits wins.
        if (value + 1 >= row.min && value + 1 <= row.max) return row.usePoint;
    }
    // statusConf reads 0 as "cannot be raised", so a table row priced 0 blocks the step just as a
    // missing row does.
    return 0;
}

// Joins three sources: the slots name carried items by "u_id", the carried rows turn that into an
// avatar id, and the master table gives its intelligence. A link that is missing adds nothing and
// does not fail the request.
long long MainCharacterEndpoints::wornInte(int ownId) {
    const std::vector<std::string> worn = accounts_.rows(ownId, "user_avatar_equipment");
    if (worn.empty()) return 0;
    const rapidjson::Document slots = parsed(worn.front());
    std::map<long long, long long> carried;  // u_id -> base_avatar_id
    for (const std::string& text : accounts_.rows(ownId, "user_avatar")) {
        const rapidjson::Document row = parsed(text);
        carried[numberOf(row, "u_id")] = numberOf(row, "base_avatar_id");
    }
    long long inte = 0;
    for (const char* slot : {"weapon_u_id", "head_u_id", "body_u_id", "other_u_id"}) {
        const long long uId = numberOf(slots, slot);
        // A slot holding 0 is empty and is not looked up, even if some carried row were numbered
        // 0.
        auto avatar = uId != 0 ? carried.find(uId) : carried.end();
        if (avatar == carried.end()) continue;
        auto bonus = avatarInte_.find(avatar->second);
        if (bonus != avatarInte_.end()) inte += bonus->second;
    }
    return inte;
}

void MainCharacterEndpoints::addRoutes(RouteTable& routes) {
    // The handlers keep `this` and the bare `reason` pointer, so this object must outlive the
    // route table and the reasons must be string literals or live as long.
    auto route = [this](std::function<std::optional<std::string>(const ApiRequest&)> work, const char* reason) {
        return [this, work = std::move(work), reason](const ApiRequest& r) {
            // Loading waits for the first request. Requests arriving together block here until the
            // tables are filled, and if loading throws, the flag stays unset and a later request
            // tries again.
            std::call_once(loaded_, [this] { loadTables(); });
            return Answer::orRefused(work(r), reason);
        };
    };
    routes.changes(kStatusConfPath, route([this](const ApiRequest& r) { return statusConf(r.ownId(), r.params()); },
                                          "an amount is negative, unpriced or more than the points left"));
    routes.changes(kStatusResetConfPath, route([this](const ApiRequest& r) { return statusResetConf(r.ownId()); },
                                               "nothing spent, or neither a ticket nor the stones"));
    routes.changes(kEsotericSetConfPath, route([this](const ApiRequest& r) { return esotericSetConf(r.ownId(), r.params()); },
                                               "the skill is not the account's or beyond its intelligence"));
    routes.changes(kEsotericNewFlgConfPath, route([this](const ApiRequest& r) { return esotericNewFlgConf(r.ownId()); },
                                                  "the account has no esoteric skills"));
}

// All amounts are checked before the row is touched, then all steps are paid from one pool of
// points inside a single edit. The request succeeds as a whole or not at all.
std::optional<std::string> MainCharacterEndpoints::statusConf(int ownId, const rapidjson::Document& params) {
    long long amounts[3] = {};
    for (int i = 0; i < 3; ++i) {
        std::optional<long long> amount = amountParam(params, kStatuses[i]);
        if (!amount) return std::nullopt;
        amounts[i] = *amount;
    }
    std::string status;
    const bool saved = accounts_.editRows(ownId, "user_status", [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row = parsed(rows.front());
        long long left = numberOf(row, "status_pt");
        long long spent = numberOf(row, "use_status_pt");
        for (int i = 0; i < 3; ++i) {
            long long value = numberOf(row, kStatuses[i]);
            // The price is looked up again at each step because it can change as the value climbs.
            // With 5 points left and steps at 2, two steps leave 1 and a third is refused. With
            // positive prices a huge amount also ends here, once the points run out.
            for (long long step = 0; step < amounts[i]; ++step) {
                const long long cost = stepCost(value);
                // Giving up halfway loses nothing: the values so far live in locals and in the
                // parsed copy, and `rows` is not written until every step is paid.
                if (cost == 0 || cost > left) return false;
                left -= cost;
                spent += cost;
                ++value;
            }
            setNumber(row, kStatuses[i], value);
        }
        setNumber(row, "status_pt", left);
        setNumber(row, "use_status_pt", spent);
        rows.front() = status = compact(row);
        return true;
    });
    if (!saved) return std::nullopt;
    return "{\"status\":" + status + "}";
}

// The order matters: check that something was spent, take the payment, then reset. Checking first
// keeps a player with nothing to take back from being charged.
std::optional<std::string> MainCharacterEndpoints::statusResetConf(int ownId) {
    const std::vector<std::string> before = accounts_.rows(ownId, "user_status");
    if (before.empty() || numberOf(parsed(before.front()), "use_status_pt") == 0) return std::nullopt;
    // The ticket first; without one, the stones.
    bool paid = resetTicket_ != 0 && accounts_.editRows(ownId, "user_item", [&](std::vector<std::string>& rows) {
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            rapidjson::Document row = parsed(*it);
            // An emptied stack of tickets is skipped, so a later row of the same item can still
            // pay.
            if (numberOf(row, "item_id") != resetTicket_ || numberOf(row, "num") <= 0) continue;
            const long long left = numberOf(row, "num") - 1;
            if (left == 0) {
                // Erasing invalidates `it`, so the callback must return before the loop could
                // advance.
                rows.erase(it);
            } else {
                setNumber(row, "num", left);
                *it = compact(row);
            }
            return true;
        }
        return false;
    });
    long long stones = 0;
    // The short circuit keeps the stones untouched when a ticket has paid.
    paid = paid || accounts_.editRows(ownId, "user_data", [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row = parsed(rows.front());
        if (numberOf(row, "real_money_point") < kForgetStones) return false;
        setNumber(row, "real_money_point", numberOf(row, "real_money_point") - kForgetStones);
        rows.front() = compact(row);
        return true;
    });
    if (!paid) return std::nullopt;
    // Read after the payment, so the reply carries the current balance whether a ticket or stones
    // paid.
    const std::vector<std::string> data = accounts_.rows(ownId, "user_data");
    if (!data.empty()) stones = numberOf(parsed(data.front()), "real_money_point");
    std::string status;
    accounts_.editRows(ownId, "user_status", [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row = parsed(rows.front());
        for (const char* key : kStatuses) setNumber(row, key, kBaseStatus);
        // Spent points return to the pool: 3 left and 7 spent become 10 left and 0 spent. The sum
        // must be taken before "use_status_pt" is cleared on the next line.
        setNumber(row, "status_pt", numberOf(row, "status_pt") + numberOf(row, "use_status_pt"));
        setNumber(row, "use_status_pt", 0);
        rows.front() = status = compact(row);
        return true;
    });
    return "{\"status\":" + status + ",\"item\":" + accounts_.numberedRows(ownId, "user_item") +
           ",\"point\":" + std::to_string(stones) + "}";
}

std::optional<std::string> MainCharacterEndpoints::esotericSetConf(int ownId, const rapidjson::Document& params) {
    if (!params.IsObject() || !params.HasMember("id")) return std::nullopt;
    const std::optional<long long> id = memberNumber(params, "id");
    // An unreadable id and an id without a master row both end at end(), so one test refuses both
    // and `*id` is not read when empty.
    auto cost = id ? esotericCosts_.find(*id) : esotericCosts_.end();
    if (cost == esotericCosts_.end()) return std::nullopt;
    bool owned = false;
    for (const std::string& text : accounts_.rows(ownId, "user_esoteric")) {
        owned = owned || numberOf(parsed(text), "esoteric_id") == *id;
    }
    if (!owned) return std::nullopt;
    const long long avatars = wornInte(ownId);
    std::string status;
    const bool saved = accounts_.editRows(ownId, "user_status", [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row = parsed(rows.front());
        // Worn avatars count towards the requirement but are not written into the status. An
        // "inte" of 40 with 15 from avatars meets a cost of 50. The test runs only when the skill
        // is set.
        if (numberOf(row, "inte") + avatars < cost->second) return false;
        setNumber(row, "esoteric_id", *id);
        rows.front() = status = compact(row);
        return true;
    });
    if (!saved) return std::nullopt;
    return "{\"status\":" + status + "}";
}

std::optional<std::string> MainCharacterEndpoints::esotericNewFlgConf(int ownId) {
    accounts_.editRows(ownId, "user_esoteric", [](std::vector<std::string>& rows) {
        for (std::string& text : rows) {
            rapidjson::Document row = parsed(text);
            setNumber(row, "new_flg", 0);
            text = compact(row);
        }
        // Returns true even when no flag was set, so the rows are written back on each call.
        return true;
    });
    return "{\"esoteric\":" + accounts_.numberedRows(ownId, "user_esoteric") + "}";
}
