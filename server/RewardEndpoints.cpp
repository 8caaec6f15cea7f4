/*
 * Empties an account's present box into its tables and registers the present and mission paths. A
 * receive request takes the due rows out of the box, turning each into a reward string and a
 * receipt. The reward giver then pays the strings, the receipts are appended to the history table,
 * and the reply is built from what the giver reports as changed. History requests read those
 * receipts back, while mission requests are handed on to the mission book.
 */
#include "RewardEndpoints.h"

#include <ctime>
#include <vector>

#include "AccountStore.h"
#include "MissionBook.h"
#include "RewardGiver.h"
#include "ServerClock.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "RowJson.h"

namespace {

using RowJson::compact;
using RowJson::intOf;
using RowJson::set;

using RowJson::textOf;

// The reward string of a present: kind, id and count as the game reads them.
std::string rewardOf(const rapidjson::Value& row) {
    const int kind = intOf(row, "kind");
    const int value1 = intOf(row, "value1");
    const int value2 = intOf(row, "value2");
    // In the first group value1 is the amount and value2 is dropped: kind 0 with value1 500
    // becomes "0:500". The second group carries value2 as its count, so kind 7 with 12 and 3
    // becomes "7:12:3"; RewardGiver::give adds no material, item or card without a count. The rest
    // stand for one thing each, as in "5:101:1".
    switch (kind) {
        case 0: case 1: case 3: case 4:
            return std::to_string(kind) + ":" + std::to_string(value1);
        case 2: case 7: case 8: case 10:
            return std::to_string(kind) + ":" + std::to_string(value1) + ":" + std::to_string(value2);
        default:
            return std::to_string(kind) + ":" + std::to_string(value1) + ":1";
    }
}

}  // namespace

RewardEndpoints::RewardEndpoints(AccountStore& accounts, RewardGiver& giver, MissionBook& missions)
    : accounts_(accounts), giver_(giver), missions_(missions) {}

// The handlers capture `this`, so this object must outlive their use through the table.
void RewardEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kReceivePath, [this](const ApiRequest& r) { return Answer::result(receive(r.ownId(), r.params())); });
    routes.reads(kHistoryPath, [this](const ApiRequest& r) { return Answer::result(history(r.ownId())); });
    // Showing the board pays the beginner missions it reveals, so the asking is a change.
    routes.changes(kMissionGetPath, [this](const ApiRequest& r) {
        return Answer::orRefused(missions_.shown(r.ownId()), "the account's mission record cannot be read");
    });
    for (const char* path : {kCompleteNormalPath, kCompleteDailyPath}) {
        // The flag is fixed for each path at registration. The std::string makes this a comparison
        // of text; two plain const char* would compare addresses.
        routes.changes(path, [this, daily = path == std::string(kCompleteDailyPath)](const ApiRequest& r) {
            return Answer::orRefused(missions_.claim(r.ownId(), intOf(r.params(), "mission_id"), daily),
                                     "the mission is not open or not reached");
        });
    }
}

std::string RewardEndpoints::receive(int ownId, const rapidjson::Document& params) {
    // The member's presence alone picks the mode: an id that is no whole number reads as 0 and is
    // searched for as 0, so it does not widen the request to the whole box.
    const bool one = params.IsObject() && params.HasMember("present_unique_id");
    const int wanted = one ? intOf(params, "present_unique_id") : 0;
    // Read once, so that the rows are all judged against one moment and the receipts of a request
    // share one time.
    const long long now = ServerClock::shared().now();
    rapidjson::Document reply;
    reply.SetObject();
    rapidjson::Value deleted(rapidjson::kArrayType);
    rapidjson::Value sources(rapidjson::kArrayType);
    std::vector<std::string> receipts;
    std::vector<std::string> rewards;
    accounts_.editRows(ownId, kPresentTable, [&](std::vector<std::string>& rows) {
        std::vector<std::string> kept;
        for (const std::string& text : rows) {
            rapidjson::Document row;
            row.Parse(text.c_str());
            // A row that cannot be parsed is not due and stays in the box with its text unchanged.
            // The comparison is strict: a present whose end equals `now` is no longer received.
            const bool due = !row.HasParseError() && row.IsObject() && (!one || intOf(row, "u_id") == wanted) &&
                             ServerClock::dateOf(textOf(row, "end_date")) > now;
            if (!due) {
                kept.push_back(text);
                continue;
            }
            deleted.PushBack(intOf(row, "u_id"), reply.GetAllocator());
            const std::string reward = rewardOf(row);
            // Copied into the reply's allocator, because `reward` ends with this pass of the loop
            // and the reply is written out later.
            sources.PushBack(rapidjson::Value(reward.c_str(), reply.GetAllocator()), reply.GetAllocator());
            rewards.push_back(reward);
            rapidjson::Document receipt;
            receipt.SetObject();
            for (const char* key : {"kind", "value1", "value2"}) set(receipt, receipt, key, rapidjson::Value(intOf(row, key)));
            set(receipt, receipt, "comment", rapidjson::Value(textOf(row, "comment").c_str(), receipt.GetAllocator()));
            set(receipt, receipt, "insert_date", rapidjson::Value(static_cast<int64_t>(now)));
            receipts.push_back(compact(receipt));
        }
        if (kept.size() == rows.size()) return false;
        rows = std::move(kept);
        return true;
    });
    // Nothing left the box, so this returns before a reward is paid or a receipt stored.
    if (deleted.Empty()) {
        rapidjson::Value failure(rapidjson::kObjectType);
        set(reply, failure, "message",
            rapidjson::Value(one ? "このプレゼントは受け取れません。" : "受け取れるプレゼントがありません。",
                             reply.GetAllocator()));
        set(reply, reply, "failure", std::move(failure));
        return compact(reply);
    }
    const RewardGiver::Given given = giver_.give(ownId, rewards);
    // An account without the history table keeps no receipts.
    accounts_.editRows(ownId, kHistoryTable, [&receipts](std::vector<std::string>& rows) {
        rows.insert(rows.end(), receipts.begin(), receipts.end());
        return true;
    });
    set(reply, reply, "deleted_present_ids", std::move(deleted));
    // Has to follow give: the player record is read from the store here and must already hold the
    // new balances.
    giver_.setUpdates(ownId, given, reply);
    set(reply, reply, "result_view_sources", std::move(sources));
    set(reply, reply, "is_skipped", rapidjson::Value(false));
    return compact(reply);
}

std::string RewardEndpoints::history(int ownId) {
    std::vector<std::string> rows = accounts_.rows(ownId, kHistoryTable);
    rapidjson::Document reply;
    reply.SetObject();
    int n = 0;
    for (const std::string& text : rows) {
        rapidjson::Document row;
        row.Parse(text.c_str());
        if (row.HasParseError() || !row.IsObject()) continue;
        // Only readable rows advance the number, so the keys have no gaps: of three rows with a
        // broken second one, the others become "1" and "2".
        const std::string key = std::to_string(++n);
        set(reply, reply, key.c_str(), rapidjson::Value(row, reply.GetAllocator()));
    }
    return compact(reply);
}
