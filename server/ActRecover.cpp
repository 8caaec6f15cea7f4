/*
 * Sells action points for a ticket or a premium stone: payment comes first, then the points are
 * added to "user_status", then the three changed tables are read back for the reply.
 */
#include "ActRecover.h"

#include <vector>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "Fixtures.h"
#include "RouteTable.h"
#include "RowJson.h"

using RowJson::numberOf;

ActRecover::ActRecover(AccountStore& accounts, const std::string& ticketFile) : accounts_(accounts) {
    // The item ids are read once, at construction.
    rapidjson::Document tickets = RowJson::parsed(Fixtures::readFile(ticketFile));
    fullTicket_ = numberOf(tickets, "actpt_heal_id");
    halfTicket_ = numberOf(tickets, "actpt_heal_half_id");
}

void ActRecover::addRoutes(RouteTable& routes) {
    routes.changes(kPath, [this](const ApiRequest& r) { return recover(r); });
}

Answer ActRecover::recover(const ApiRequest& request) {
    const int ownId = request.ownId();
    const bool half = request.number("type").value_or(0) == kTypeHalf;
    // An id of zero or below never matches, so a ticket the rule table doesn't name can't be
    // taken.
    auto takeTicket = [&](long long ticket) {
        return ticket > 0 && accounts_.editRows(ownId, "user_item", [&](std::vector<std::string>& rows) {
                   return RowJson::takeOne(rows, "item_id", ticket);
               });
    };
    // The order matters: the stone is touched only when no full ticket could be taken, and the
    // half recovery never falls back to it.
    const bool paid = half ? takeTicket(halfTicket_)
                           : takeTicket(fullTicket_) ||
                                 accounts_.adjust(ownId, "user_data", "real_money_point", -kStoneCost).has_value();
    if (!paid) return Answer::refused(half ? "no half-recovery ticket" : "neither a recovery ticket nor a stone");
    std::string status;
    const bool recovered = accounts_.editRows(ownId, "user_status", [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row = RowJson::parsed(rows.front());
        const long long max = numberOf(row, "actpt_max");
        // The sum isn't capped, so points may end above the maximum. Half rounds down: a maximum
        // of 25 adds 12.
        RowJson::setNumber(row, "actpt", numberOf(row, "actpt") + (half ? max / 2 : max));
        rows.front() = status = RowJson::compact(row);
        return true;
    });
    const std::vector<std::string> record = accounts_.rows(ownId, "user_data");
    // Payment has already been taken here; the refusal undoes it because the request's transaction
    // rolls back.
    if (!recovered || record.empty()) return Answer::refused("the account has no status or player record");
    return Answer::result("{\"user_status\":" + status + ",\"user_item\":" +
                          RowJson::numbered(accounts_.rows(ownId, "user_item")) + ",\"user_data\":" + record.front() + "}");
}
