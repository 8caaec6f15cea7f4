#include "LoginDays.h"

#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "AccountStore.h"
#include "RowJson.h"
#include "ServerClock.h"

namespace {

constexpr const char* kRecord = "user_data";
constexpr const char* kDocument = "user_document";

}  // namespace

LoginDays::LoginDays(AccountStore& accounts) : accounts_(accounts) {}

bool LoginDays::start(int ownId) { return stamp(ownId, false); }

bool LoginDays::open(int ownId) { return stamp(ownId, true); }

bool LoginDays::stamp(int ownId, bool isNew) {
    const ServerClock& clock = ServerClock::shared();
    const long long now = clock.now();
    const std::string today = ServerClock::gameDayOf(now);
    long long total = 0;
    long long inRow = 0;
    bool counted = false;
    const bool kept = accounts_.editRows(ownId, kRecord, [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document record = RowJson::parsed(rows.front());
        total = RowJson::numberOf(record, "login_cnt");
        inRow = RowJson::numberOf(record, "con_login_cnt");
        const long long last = ServerClock::dateOf(RowJson::textOf(record, "login_date"));
        // A record without a readable last login has no row of days to go on.
        const std::optional<long long> days =
            last > 0 ? ServerClock::daysBetween(ServerClock::gameDayOf(last), today) : std::optional<long long>(2);
        if (isNew) {
            // A new account's record counts its first day already; only its date is the template's.
            counted = true;
        } else if (days && *days >= 1) {
            total += 1;
            inRow = *days == 1 ? inRow + 1 : 1;
            counted = true;
        }
        RowJson::setText(record, "login_date", ServerClock::dateTimeText(now));
        RowJson::setNumber(record, "login_cnt", total);
        RowJson::setNumber(record, "con_login_cnt", inRow);
        rows.front() = RowJson::compact(record);
        return true;
    });
    if (!kept || !counted) return kept;
    // The lifetime record says what the player record says; an account without one is given none.
    accounts_.editRows(ownId, kDocument, [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document document = RowJson::parsed(rows.front());
        RowJson::setNumber(document, "login_cnt", inRow);
        RowJson::setNumber(document, "total_login_cnt", total);
        rows.front() = RowJson::compact(document);
        return true;
    });
    return true;
}
