/*
 * Turns elapsed server time into action points: the update route, recover and spend all go through
 * change, which edits the "user_status" row and returns the text it stored. Spending zero is a
 * plain recovery.
 */
#include "ActPoints.h"

#include <algorithm>
#include <vector>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "RowJson.h"
#include "ServerClock.h"

using RowJson::numberOf;

void ActPoints::addRoutes(RouteTable& routes) {
    routes.changes(kUpdatePath, [this](const ApiRequest& r) {
        std::optional<std::string> status = recover(r.ownId());
        if (!status) return Answer::refused("the account has no status record");
        return Answer::result("{\"user_status\":" + *status + "}");
    });
}

std::optional<std::string> ActPoints::recover(int ownId) { return change(ownId, 0); }

// A negative cost counts as zero, so spending can't add points.
std::optional<std::string> ActPoints::spend(int ownId, long long points) { return change(ownId, std::max(0LL, points)); }

std::optional<std::string> ActPoints::change(int ownId, long long spending) {
    std::optional<std::string> answered;
    accounts_.editRows(ownId, "user_status", [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row = RowJson::parsed(rows.front());
        const long long now = ServerClock::shared().now();
        const long long max = numberOf(row, "actpt_max");
        long long points = numberOf(row, "actpt");
        long long since = ServerClock::dateOf(RowJson::textOf(row, "actpt_rec_date"));
        // A date that reads as zero or less, or lies ahead of the clock, yields no points and
        // starts the count now.
        if (since <= 0 || since > now) since = now;
        if (points < max) {
            // Whole periods only: 400 seconds give 2 points, and the date moves on by 360, leaving
            // 40 towards the next.
            const long long periods = (now - since) / kPeriodSeconds;
            points = std::min(max, points + periods);
            // A full record counts from now; a part of a period already run is kept.
            since = points >= max ? now : since + periods * kPeriodSeconds;
        } else {
            since = now;
        }
        // Declining drops the recovery worked out above too; the row stays as stored and the
        // caller gets nothing.
        if (points < spending) return false;
        points -= spending;
        RowJson::setNumber(row, "actpt", points);
        RowJson::setText(row, "actpt_rec_date", ServerClock::dateTimeText(since));
        rows.front() = RowJson::compact(row);
        answered = rows.front();
        return true;
    });
    return answered;
}
