/*
 * Carries an account's mission progress from its stored row through a change and back. A request
 * that counts calls mark before it runs and earn afterwards, because gold is measured as the
 * difference between the two. Board, claim, count and badge start from recordOf, which brings the
 * row to the catalogue and the game day, and store writes a change back. Where rewards are due,
 * the record is stored first and the giver then pays and adds its updates to the reply.
 */
#include "MissionBook.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "AccountStore.h"
#include "MissionRecord.h"
#include "RewardGiver.h"
#include "RowJson.h"
#include "ServerClock.h"

namespace {

using RowJson::set;

}  // namespace

MissionBook::MissionBook(std::string dataDir, AccountStore& accounts, RewardGiver& giver)
    : dataDir_(std::move(dataDir)), accounts_(accounts), giver_(giver) {}

bool MissionBook::load(std::string& error) {
    const std::filesystem::path file = std::filesystem::path(dataDir_) / "mission" / "missions.json";
    // A data folder of a few tables only (a test's) has no missions; one it has must read.
    if (!std::filesystem::exists(file)) {
        std::fprintf(stderr, "game_server: no mission catalogue in the data folder: no missions\n");
        return true;
    }
    return catalogue_.load(file.string(), error);
}

// fresh already holds a row for each catalogue mission, so follow is here to stamp the day. A row
// the account had is replaced.
void MissionBook::open(int ownId) {
    MissionRecord record = MissionRecord::fresh(catalogue_, true);
    record.follow(catalogue_, ServerClock::shared().gameDay());
    store(ownId, record);
}

// Reads the balance just for a counter measured in gold; on other paths gold stays 0 and earn does
// not look at it.
MissionBook::Mark MissionBook::mark(int ownId, const std::string& path) {
    Mark mark;
    for (const MissionCatalogue::Counter& counter : catalogue_.countersOf(path)) {
        if (counter.gold) mark.gold = accounts_.balance(ownId, "user_data", "game_money").value_or(0);
    }
    return mark;
}

void MissionBook::earn(int ownId, const std::string& path, const Mark& before, const std::string& replyJson) {
    const std::vector<MissionCatalogue::Counter>& counters = catalogue_.countersOf(path);
    if (ownId <= 0 || counters.empty()) return;
    bool changed = false;
    std::optional<MissionRecord> record = recordOf(ownId, changed);
    // An unreadable record stays as it is for the player to see refused; it must not refuse the
    // quest or the draw that would have counted.
    if (!record) return;
    for (const MissionCatalogue::Counter& counter : counters) {
        if (!counter.replyHas.empty() && !RowJson::parsed(replyJson).HasMember(counter.replyHas.c_str())) continue;
        // With 1000 gold before and 1500 now the amount is 500. Gold spent gives a negative
        // amount, which count ignores.
        const long long amount =
            counter.gold ? accounts_.balance(ownId, "user_data", "game_money").value_or(0) - before.gold : 1;
        // count stands before the || so that it runs even when an earlier counter has set changed.
        changed = record->count(catalogue_, counter.name, amount) || changed;
    }
    // changed may come from recordOf too, so a new record or a new day is stored even if nothing
    // counted.
    if (changed) store(ownId, *record);
}

std::optional<std::string> MissionBook::shown(int ownId) {
    bool changed = false;
    std::optional<MissionRecord> record = recordOf(ownId, changed);
    if (!record) return std::nullopt;
    rapidjson::Document reply;
    reply.SetObject();
    auto& alloc = reply.GetAllocator();
    std::vector<std::string> paid;
    // The choice is made before the loop marks anything, so the call that pays the last beginner
    // mission still answers "newbie1" and the next one "normal".
    if (!record->beginnersReceived()) {
        std::vector<MissionRecord::Beginner>& beginners = record->beginners();
        std::sort(beginners.begin(), beginners.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
        rapidjson::Value rows(rapidjson::kArrayType);
        for (MissionRecord::Beginner& one : beginners) {
            // Ids run from 1 in catalogue order, so id 3 is at index 2; an id past the end is
            // skipped below.
            const size_t at = static_cast<size_t>(one.id) - 1;
            if (at >= catalogue_.beginners().size() || (!one.received && one.now <= 0)) continue;
            rapidjson::Value row(rapidjson::kObjectType);
            row.AddMember("mission_id", one.id, alloc);
            // Written before the flag turns: a mission paid in this call shows false here and true
            // from the next.
            row.AddMember("received", one.received, alloc);
            if (!one.received) {
                const std::string& rewards = catalogue_.beginners()[at].rewards;
                row.AddMember("rewards", rapidjson::Value(rewards.c_str(), alloc), alloc);
                for (const std::string& reward : RowJson::split(rewards, ',')) paid.push_back(reward);
                one.received = true;
                changed = true;
            }
            rows.PushBack(row, alloc);
        }
        set(reply, reply, "newbie1", std::move(rows));
    } else {
        set(reply, reply, "normal", record->normalRows(catalogue_, alloc));
    }
    if (changed) store(ownId, *record);
    if (!paid.empty()) giver_.setUpdates(ownId, giver_.give(ownId, paid), reply);
    return RowJson::compact(reply);
}

// A refusal returns without storing, so what recordOf brought up to date is dropped and worked out
// again by the next call.
std::optional<std::string> MissionBook::claim(int ownId, int missionId, bool daily) {
    const MissionCatalogue::Mission* mission = catalogue_.mission(missionId);
    if (!mission || mission->daily != daily) return std::nullopt;
    bool changed = false;
    std::optional<MissionRecord> record = recordOf(ownId, changed);
    MissionRecord::Normal* row = record ? record->normal(missionId) : nullptr;
    if (!row || row->received) return std::nullopt;
    const MissionCatalogue::Step& step = mission->steps[std::min(static_cast<size_t>(row->step), mission->steps.size() - 1)];
    if (row->now < step.clearCount) return std::nullopt;
    const std::string rewards = step.rewards;
    rapidjson::Document reply;
    reply.SetObject();
    auto& alloc = reply.GetAllocator();
    // Of 3 steps, claiming at step 0 or 1 moves on and claiming at step 2 ends the mission.
    // row->now is kept, so with clear counts 10 and 30 a count of 12 goes on as 12 of 30.
    if (!daily && static_cast<size_t>(row->step) + 1 < mission->steps.size()) {
        ++row->step;
        set(reply, reply, "next", MissionRecord::stepRow(*mission, row->step, row->now, alloc));
    } else {
        row->received = true;
        set(reply, reply, "mission_id", rapidjson::Value(missionId));
        set(reply, reply, "is_daily", rapidjson::Value(daily));
    }
    set(reply, reply, "rewards", rapidjson::Value(rewards.c_str(), alloc));
    store(ownId, *record);
    // The game's header and lists show the paid balances and things from the tables it is sent.
    giver_.setUpdates(ownId, giver_.give(ownId, RowJson::split(rewards, ',')), reply);
    return RowJson::compact(reply);
}

bool MissionBook::anyReached(int ownId) {
    bool changed = false;
    std::optional<MissionRecord> record = recordOf(ownId, changed);
    return record && record->anyReached(catalogue_);
}

std::optional<MissionRecord> MissionBook::recordOf(int ownId, bool& changed) {
    const std::vector<std::string> rows = accounts_.rows(ownId, kTable);
    std::optional<MissionRecord> record =
        rows.empty() ? std::optional<MissionRecord>(MissionRecord::fresh(catalogue_, false)) : MissionRecord::read(rows.front());
    if (!record) {
        std::fprintf(stderr, "game_server: the mission record of %d cannot be read\n", ownId);
        return std::nullopt;
    }
    // follow comes first so that it runs for a new record too, and rows.empty() has that record
    // stored.
    changed = record->follow(catalogue_, ServerClock::shared().gameDay()) || rows.empty();
    return record;
}

void MissionBook::store(int ownId, const MissionRecord& record) {
    const std::string json = record.json();
    accounts_.editRows(
        ownId, kTable,
        [&json](std::vector<std::string>& rows) {
            // One row is left whatever was there, which suits recordOf reading the front one.
            rows.assign(1, json);
            return true;
        },
        true);
}
