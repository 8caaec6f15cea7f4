/*
 * Appends rewards to an account's present rows, either from separate values or from a reward text
 * that addReward takes apart and hands to add.
 */
#include "PresentBox.h"

#include <algorithm>
#include <vector>

#include "AccountStore.h"
#include "RowJson.h"
#include "ServerClock.h"

using RowJson::numberOf;
using RowJson::setNumber;

bool PresentBox::add(AccountStore& accounts, int ownId, long long kind, long long id, long long count,
                     const std::string& comment, const std::string& endDate) {
    return accounts.editRows(
        ownId, "user_present",
        [&](std::vector<std::string>& rows) {
            long long uId = 0;
            // The new row's number is one above the highest in the box: 3 and 7 give 8, an empty
            // box gives 1.
            for (const std::string& text : rows) uId = std::max(uId, numberOf(RowJson::parsed(text), "u_id"));
            rapidjson::Document row(rapidjson::kObjectType);
            setNumber(row, "own_id", ownId);
            setNumber(row, "u_id", uId + 1);
            setNumber(row, "kind", kind);
            setNumber(row, "value1", id);
            // For an amount kind the amount came in as id and count is not used: kind 0 with id
            // 500 is stored as value1 500, value2 0.
            setNumber(row, "value2", isAmount(kind) ? 0 : count);
            for (const char* unused : {"value3", "value4", "value5"}) setNumber(row, unused, 0);
            RowJson::setText(row, "insert_date", ServerClock::shared().nowText());
            RowJson::setText(row, "end_date", endDate);
            RowJson::setText(row, "comment", comment);
            rows.push_back(RowJson::compact(row));
            return true;
        },
        true);
}

bool PresentBox::addReward(AccountStore& accounts, int ownId, const std::string& reward, const std::string& comment) {
    const std::vector<long long> parts = RowJson::numbers(reward, ':');
    // A text needs at least a kind and an id or amount. "7:12:3" gives three of 12, "7:12" one; a
    // shorter text leaves the box untouched.
    if (parts.size() < 2) return false;
    return add(accounts, ownId, parts[0], parts[1], parts.size() > 2 ? parts[2] : 1, comment);
}
