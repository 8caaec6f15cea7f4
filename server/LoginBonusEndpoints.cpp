/*
 * Runs the monthly login bonus from one stored record per account, which holds the sheet of
 * rewards, the day reached, the missed days and the prices for filling them. The daily request
 * moves the record on by the server's game day, puts the reward in the present box and stores the
 * record again. The paid request turns missed days into reached ones for an item or stones, and
 * relies on the count the daily request left. The settings request shows the record without
 * changing it.
 */
#include "LoginBonusEndpoints.h"

#include <algorithm>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "AccountStore.h"
#include "PresentBox.h"
#include "ServerClock.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "RowJson.h"

namespace {

using RowJson::boolOf;
using RowJson::compact;
using RowJson::intOf;
using RowJson::set;

// Leaves out a key the source lacks. The value is copied with the allocator of doc, which must be
// the document that holds the target, because the source belongs to another document that may go
// first.
void copy(rapidjson::Document& doc, rapidjson::Value& to, const rapidjson::Value& from, const char* key) {
    if (from.HasMember(key)) set(doc, to, key, rapidjson::Value(from[key], doc.GetAllocator()));
}

// The reward of a day of the month (1-based); "" past the sheet.
rapidjson::Value rewardOf(rapidjson::Document& doc, const rapidjson::Value& record, int day) {
    // Day 1 is rewards[0]. The day after the last is asked for in the ordinary course, as the next
    // reward on the sheet's final day, and gets "".
    if (record.HasMember("rewards") && record["rewards"].IsArray()) {
        const auto& rewards = record["rewards"].GetArray();
        if (day >= 1 && day <= static_cast<int>(rewards.Size()) && rewards[day - 1].IsString()) {
            return rapidjson::Value(rewards[day - 1], doc.GetAllocator());
        }
    }
    return rapidjson::Value("", doc.GetAllocator());
}

// The month's fields every reply shares.
void monthFields(rapidjson::Document& doc, rapidjson::Value& out, const rapidjson::Value& record) {
    for (const char* key : {"rewards", "special_reward", "salaried_days"}) copy(doc, out, record, key);
    // A record without paid days still answers an empty list, so the member is there in every
    // reply.
    if (!out.HasMember("salaried_days")) set(doc, out, "salaried_days", rapidjson::Value(rapidjson::kArrayType));
}

}  // namespace

LoginBonusEndpoints::LoginBonusEndpoints(AccountStore& accounts) : accounts_(accounts) {}

void LoginBonusEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kPerformPath, [this](const ApiRequest& r) { return perform(r.ownId()); });
    routes.reads(kGetSettingPath, [this](const ApiRequest& r) { return setting(r.ownId()); });
    routes.changes(kSalariedPath, [this](const ApiRequest& r) { return salaried(r.ownId(), r.flag("is_single")); });
}

// Text that does not parse to an object counts as no record. Perform answers that with {}, while
// setting and salaried refuse.
std::optional<rapidjson::Document> LoginBonusEndpoints::record(int ownId) {
    std::vector<std::string> rows = accounts_.rows(ownId, kTable);
    if (rows.empty()) return std::nullopt;
    rapidjson::Document record;
    record.Parse(rows.front().c_str());
    if (record.HasParseError() || !record.IsObject()) return std::nullopt;
    return record;
}

Answer LoginBonusEndpoints::setting(int ownId) {
    std::optional<rapidjson::Document> record = this->record(ownId);
    if (!record) return Answer::refused("the account has no login bonus");
    rapidjson::Document reply;
    reply.SetObject();
    monthFields(reply, reply, *record);
    for (const char* key : {"day", "not_day", "salaried_item_id", "salaried_item_consume", "salaried_stone_consume"}) {
        set(reply, reply, key, rapidjson::Value(intOf(*record, key)));
    }
    // With special day 20 this is true at day 19 and false from day 20 on.
    const int specialDay = intOf(*record, "special_day");
    set(reply, reply, "special_receivable", rapidjson::Value(specialDay > intOf(*record, "day")));
    return Answer::result(compact(reply));
}

Answer LoginBonusEndpoints::perform(int ownId) {
    std::optional<rapidjson::Document> found = this->record(ownId);
    if (!found) return Answer::result("{}");
    rapidjson::Document& record = *found;
    rapidjson::Document reply;
    reply.SetObject();
    const bool runnable = boolOf(record, "runnable", true);
    set(reply, reply, "runnable", rapidjson::Value(runnable));
    // The game day by the server's clock decides. A record the fixtures seeded carries no date
    // yet: its "due" says whether the day it was seeded still has its bonus waiting.
    const std::string today = ServerClock::shared().gameDay();
    // An empty date marks a seeded record that has not been through here yet. When no distance can
    // be worked out between two dates, 1 is taken, so the bonus still runs.
    const std::string last = RowJson::textOf(record, "last_date");
    const long long days = last.empty() ? (boolOf(record, "due", false) ? 1 : 0)
                                        : ServerClock::daysBetween(last, today).value_or(1);
    // From here on the stored date decides, so the seeded mark is dropped for good.
    if (record.HasMember("due")) record.RemoveMember("due");
    // Zero is a second login on the same game day, and a negative count a clock set back; both
    // answer "runnable" alone and give nothing.
    if (days <= 0) {
        // Without this date the record would stay undated and tomorrow would again count as no
        // day.
        if (last.empty()) {
            RowJson::setText(record, "last_date", today);
            store(ownId, record);
        }
        return Answer::result(compact(reply));
    }
    // The first seven characters are the year and month. Days missed across the change of month
    // are not carried over.
    if (!last.empty() && last.substr(0, 7) != today.substr(0, 7)) {
        // A new month: a new sheet from its first day.
        set(record, record, "day", rapidjson::Value(0));
        set(record, record, "not_day", rapidjson::Value(0));
        set(record, record, "salaried_days", rapidjson::Value(rapidjson::kArrayType));
    } else if (!last.empty()) {
        // The days missed since the last bonus may be made up, as many as the sheet has room for.
        const int missed = static_cast<int>(std::min<long long>(days - 1, 31));
        // One day is kept free for today's bonus. In a month of 30 days with day 27 reached the
        // room is 2, so 3 missed days become 2. That way the days reached and those that can be
        // made up do not exceed the month.
        const int room = std::max(0, ServerClock::daysInMonth(today) - intOf(record, "day") - 1);
        set(record, record, "not_day", rapidjson::Value(std::min(room, intOf(record, "not_day") + missed)));
    }
    RowJson::setText(record, "last_date", today);
    // The waiting sheets are shown once.
    for (const char* key : {"newbie", "campaign"}) {
        if (!record.HasMember(key)) continue;
        // Copied before it is removed, as the reply needs the value the record is about to lose.
        copy(reply, reply, record, key);
        record.RemoveMember(key);
    }
    // When the bonus is not runnable the day and its reward stay put, but the date, the missed
    // days and the sheets shown are still stored below.
    if (runnable) {
        const int day = intOf(record, "day") + 1;
        set(record, record, "day", rapidjson::Value(day));
        // The day's reward waits in the present box.
        const rapidjson::Value today = rewardOf(record, record, day);
        // Inside this block today is the reward's text and hides the date of the same name.
        if (today.IsString()) PresentBox::addReward(accounts_, ownId, today.GetString(), kPresentComment);
        // Built with the reply's allocator, since it is moved into the reply at the end.
        rapidjson::Value month(rapidjson::kObjectType);
        set(reply, month, "day", rapidjson::Value(day));
        set(reply, month, "today_reward", rewardOf(reply, record, day));
        set(reply, month, "next_reward", rewardOf(reply, record, day + 1));
        set(reply, month, "is_special_receivable", rapidjson::Value(intOf(record, "special_day") == day));
        set(reply, month, "show_popup", rapidjson::Value(boolOf(record, "show_popup", false)));
        monthFields(reply, month, record);
        set(reply, reply, "month", std::move(month));
    }
    store(ownId, record);
    return Answer::result(compact(reply));
}

// Replaces the first row, the same one record() reads, and never creates one.
void LoginBonusEndpoints::store(int ownId, const rapidjson::Document& record) {
    const std::string stored = compact(record);
    accounts_.editRows(ownId, kTable, [&stored](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rows.front() = stored;
        return true;
    });
}

// Works out how many missed days can be paid, takes the payment, and moves the record on after
// that. Each refusal comes before the record is touched.
Answer LoginBonusEndpoints::salaried(int ownId, std::optional<bool> isSingle) {
    std::optional<rapidjson::Document> found = this->record(ownId);
    if (!found) return Answer::refused("the account has no login bonus");
    if (!isSingle) return Answer::refused("\"is_single\" is no bool");
    rapidjson::Document& record = *found;
    const bool single = *isSingle;
    const int notDay = intOf(record, "not_day");
    const int itemId = intOf(record, "salaried_item_id");
    const int itemConsume = intOf(record, "salaried_item_consume");
    const int stoneConsume = intOf(record, "salaried_stone_consume");
    // A single fill wants one day at most. With no missed day it wants 0, both payments are passed
    // over and the request is refused.
    int want = single ? std::min(notDay, 1) : notDay;
    int filled = 0;
    bool usedItem = false;
    // The item first, while a day's worth of it is held; then stones.
    if (want > 0 && itemId > 0 && itemConsume > 0) {
        accounts_.editRows(ownId, "user_item", [&](std::vector<std::string>& rows) {
            for (std::string& text : rows) {
                rapidjson::Document row;
                row.Parse(text.c_str());
                if (row.HasParseError() || !row.IsObject() || intOf(row, "item_id") != itemId) continue;
                const int num = intOf(row, "num");
                // As many whole days as the item pays for: wanting 3 at 2 each with 5 held fills 2
                // and leaves 1.
                filled = std::min(want, num / itemConsume);
                if (filled < 1) return false;
                set(row, row, "num", rapidjson::Value(num - filled * itemConsume));
                text = compact(row);
                // One payment is made in one currency: days the item could not cover stay missed
                // and are not topped up with stones.
                usedItem = true;
                return true;
            }
            return false;
        });
    }
    if (!usedItem && want > 0 && stoneConsume > 0) {
        const long long stones = accounts_.balance(ownId, "user_data", "real_money_point").value_or(0);
        const int payable = static_cast<int>(std::min<long long>(want, stones / stoneConsume));
        // Should the stones not be taken, filled stays 0 and the request is refused below.
        if (payable >= 1 &&
            accounts_.adjust(ownId, "user_data", "real_money_point", -static_cast<long long>(payable) * stoneConsume)) {
            filled = payable;
        }
    }
    if (filled < 1) return Answer::refused("no missed day to fill, or nothing to pay with");
    const int day = intOf(record, "day");
    rapidjson::Document reply;
    reply.SetObject();
    rapidjson::Value rewards(rapidjson::kArrayType);
    if (!record.HasMember("salaried_days") || !record["salaried_days"].IsArray()) {
        set(record, record, "salaried_days", rapidjson::Value(rapidjson::kArrayType));
    }
    // Compared with the day before and after the fill: from day 12 with 2 filled, special days 13
    // and 14 count, 12 and 15 do not.
    const int specialDay = intOf(record, "special_day");
    // From day 12 with 2 filled this runs for 13 and 14. The reward goes into the reply and the
    // day into the record, each with its own document's allocator. Afterwards day rises and
    // not_day falls by the same number, so their sum stays as it was.
    for (int d = day + 1; d <= day + filled; ++d) {
        rewards.PushBack(rewardOf(reply, record, d), reply.GetAllocator());
        record["salaried_days"].PushBack(rapidjson::Value(d), record.GetAllocator());
    }
    set(record, record, "day", rapidjson::Value(day + filled));
    set(record, record, "not_day", rapidjson::Value(notDay - filled));
    store(ownId, record);
    set(reply, reply, "day", rapidjson::Value(day + filled));
    set(reply, reply, "not_day", rapidjson::Value(notDay - filled));
    set(reply, reply, "today_rewards", std::move(rewards));
    set(reply, reply, "is_used_item", rapidjson::Value(usedItem));
    set(reply, reply, "is_special_receivable", rapidjson::Value(specialDay > day && specialDay <= day + filled));
    copy(reply, reply, record, "special_reward");
    return Answer::result(compact(reply));
}
