/*
 * Runs a quest from departure to pay. Entering charges action points and keeps the battle's entry
 * in the account's row; a result reads that entry, works out rank and gains, removes the entry and
 * pays, while a lost or abandoned battle just removes it. Quests passed without playing take their
 * battle from the fixtures and go through the same payment. Both ways of paying end in a reply
 * built from the fixture with the account's tables put in, which therefore has to come after the
 * payment.
 */
#include "QuestResult.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "AccountStore.h"
#include "ActPoints.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "Fixtures.h"
#include "TableFixtures.h"
#include "RowJson.h"
#include "ServerClock.h"

namespace {

using RowJson::compact;
using RowJson::now;

constexpr const char* kEntryTable = "user_quest_entry";
constexpr int kKindGold = 0;
constexpr int kKindMaterial = 7;
constexpr int kKindItem = 8;
// The area campaign that halves the action points of its quests.
constexpr long long kCampaignCostHalf = 37;
// A player level's gains.
constexpr long long kActPtMaxPerLevel = 1;
constexpr long long kStatusPointsPerLevel = 3;
constexpr long long kFriendMaxPerLevel = 1;

using RowJson::numberOf;
using RowJson::numbers;
using RowJson::split;
using RowJson::textOf;

using RowJson::setNumber;
using RowJson::setText;

// The first number of a "," list ("3520,..." of the experience table).
long long firstOf(const std::string& list) {
    const std::vector<long long> values = numbers(list, ',');
    return values.empty() ? 0 : values.front();
}

// One table's rows, with the finders the result needs.
struct Rows : RowJson::Rows {
    using RowJson::Rows::Rows;
    // Gives the first matching row or null; the pointer leads into list, so edits through it reach
    // the text that texts() writes out.
    rapidjson::Document* find(const char* key, long long value) {
        for (auto& row : list) {
            if (numberOf(row, key) == value) return &row;
        }
        return nullptr;
    }
    rapidjson::Document& add() {
        auto& row = list.emplace_back();
        // Made an object at once, as a new document is null and could not take members.
        row.SetObject();
        return row;
    }
};

// A master table fixture's rows keyed by a field.
std::map<long long, rapidjson::Document> masterRows(const TableFixtures& tables, const std::string& kind,
                                                    const std::string& name, const char* key) {
    return RowJson::keyedRows(tables.tableJson(kind, name).value_or("{}"), key);
}

// Adds counts to a stock table ("item_id"/"material_id" and "num"), new rows for new things.
void addStock(Rows& rows, const char* key, const std::map<long long, long long>& counts, long long ownId) {
    // Counts are added to the stock, not set: 5 in the row and 3 gained leave 8. A new row gets
    // its owner and id first and then takes the same path.
    for (const auto& [id, count] : counts) {
        rapidjson::Document* row = rows.find(key, id);
        if (!row) {
            row = &rows.add();
            setNumber(*row, "own_id", ownId);
            setNumber(*row, key, id);
        }
        setNumber(*row, "num", numberOf(*row, "num") + count);
        setText(*row, "last_insert_date", now());
    }
}

}  // namespace

// What the battle brought beyond experience, added up.
struct QuestResult::Gains {
    long long gold = 0;
    std::map<long long, long long> items;
    std::map<long long, long long> materials;
    // Sorts one reward text by its kind. "0:500" adds 500 gold, "8:101:2" two of item 101,
    // "7:20:1" one of material 20; repeated ids add up. Other kinds are passed over here.
    void add(const std::string& reward) {
        const std::vector<long long> parts = numbers(reward, ':');
        if (parts.size() == 2 && parts[0] == kKindGold) gold += parts[1];
        if (parts.size() < 3) return;
        if (parts[0] == kKindItem) items[parts[1]] += parts[2];
        if (parts[0] == kKindMaterial) materials[parts[1]] += parts[2];
    }
    // The battle's own pay: its money at the rank's rate and every enemy's drops.
    static Gains ofBattle(const rapidjson::Value& entry, float rate) {
        Gains gains;
        // Gold is rounded to the nearest whole number, unlike experience, which is cut: 1003 at
        // 1.2 gives 1204 gold.
        gains.gold = std::lround(numberOf(entry, "add_game_money") * rate);
        // "_" parts the battles, "," the drops in one and ":" the fields of a drop.
        // "0:50,8:101:1_7:20:2" gives 50 gold, one item 101 and two of material 20. The rank's
        // rate does not apply to drops.
        for (const std::string& battle : split(textOf(entry, "enemy_drop_data"), '_')) {
            for (const std::string& drop : split(battle, ',')) gains.add(drop);
        }
        return gains;
    }
};

QuestResult::QuestResult(AccountStore& accounts, const TableFixtures& tables, const Fixtures& fixtures,
                         ActPoints& actPoints)
    : accounts_(accounts), tables_(tables), fixtures_(fixtures), actPoints_(actPoints) {}

// The handlers capture this, so the object must outlive the routes' use.
void QuestResult::addRoutes(RouteTable& routes) {
    // The quest's battle (its waves, drops and rewards) is the quest's own, the same for every
    // player; the account keeps the one it entered until the result.
    routes.changes(kEntryPath, [this](const ApiRequest& r) { return enter(r); });
    routes.changes(kGameOverPath, [this](const ApiRequest& r) {
        // The battle is lost: the entry goes, and the reply carries it one last time, its drops
        // forfeited.
        const std::vector<std::string> entries = accounts_.rows(r.ownId(), kEntryTable);
        // Read before forgetEntry removes the row; an account without an entry gets an empty
        // object back.
        rapidjson::Document lost = RowJson::parsed(entries.empty() ? "{}" : entries.front());
        if (lost.HasMember("enemy_drop_data")) RowJson::setText(lost, "enemy_drop_data", "");
        forgetEntry(r.ownId());
        return Answer::result("{\"entry\":" + compact(lost) + "}");
    });
    routes.changes(kRetirePath, [this](const ApiRequest& r) {
        forgetEntry(r.ownId());
        return Answer::result("{}");
    });
    // One handler serves the three result paths; it picks the fixture by the path the request came
    // in on.
    for (const char* path : {kResultPath, kCharacterResultPath, kEventResultPath}) {
        routes.changes(path, [this](const ApiRequest& r) { return answer(r); });
    }
}

// Starts at the best rank, 4, and loses one for each turn limit missed. With "5:8:12", 5 turns
// give 4, 7 give 3, 12 give 2 and 13 give 1. A list without limits gives 4.
int QuestResult::rankOf(int clearTurn, const std::string& rankClearTurn) {
    const std::vector<long long> limits = numbers(rankClearTurn, ':');
    int rank = 4;
    for (long long limit : limits) {
        if (clearTurn <= limit) return rank;
        --rank;
    }
    return std::max(rank, 1);
}

// Rank 1 has no case of its own and falls to the plain rate of 1.
float QuestResult::rateOf(int rank) {
    switch (rank) {
        case 2: return 1.05f;
        case 3: return 1.1f;
        case 4: return 1.2f;
        default: return 1.0f;
    }
}

int QuestResult::costOf(long long questId) const {
    auto quests = masterRows(tables_, "master", "quest_master", "quest_id");
    // A quest the master table lacks costs nothing; the check also keeps quests[questId] from
    // adding an empty entry.
    if (!quests.count(questId)) return 0;
    const long long cost = numberOf(quests[questId], "actpt");
    // The quest's area by the stage that lists it, and the campaign running there, found as the
    // game finds them: the departure shows the cost this charges.
    long long stageId = 0;
    for (const auto& [id, stage] : masterRows(tables_, "master", "stage_master", "stage_id")) {
        for (long long quest : numbers(textOf(stage, "quest_ids"), ':')) {
            // The map runs in order of stage id and the first hit is kept, so a quest listed by
            // two stages belongs to the lower one. The area below is chosen the same way.
            if (quest == questId && stageId == 0) stageId = id;
        }
    }
    long long areaId = 0;
    for (const auto& [id, area] : masterRows(tables_, "master", "area_master", "area_id")) {
        for (long long stage : numbers(textOf(area, "stage_ids"), ':')) {
            if (stageId != 0 && stage == stageId && areaId == 0) areaId = id;
        }
    }
    // Without an area no campaign can apply, so the full cost stands.
    if (areaId == 0) return static_cast<int>(cost);
    const ServerClock& clock = ServerClock::shared();
    for (const auto& [id, campaign] : masterRows(tables_, "master", "area_campaign_master", "area_campaign_id")) {
        if (numberOf(campaign, "area_id") != areaId) continue;
        if (!clock.within(ServerClock::dateOf(textOf(campaign, "start_date")), ServerClock::dateOf(textOf(campaign, "end_date")))) {
            continue;
        }
        // The first campaign running in the area, by campaign id, decides alone: if it is of
        // another kind, the search ends and the full cost is charged, even if a halving one
        // follows.
        if (numberOf(campaign, "campaign_id") != kCampaignCostHalf) break;
        // Halving rounds down but not below 1: 7 becomes 3, and 1 stays 1.
        return static_cast<int>(std::max<long long>(1, cost >> 1));
    }
    return static_cast<int>(cost);
}

// Finds the battle before spending, so a quest without one is refused with no points taken. The
// points are spent before the entry is kept, so a player who has too few keeps whatever entry was
// there.
Answer QuestResult::enter(const ApiRequest& request) {
    std::optional<std::string> battle = fixtures_.result(kEntryPath, request.data());
    rapidjson::Document reply = RowJson::parsed(battle.value_or(""));
    if (!battle || !reply.HasMember("entry")) return Answer::refused("the quest has no battle");
    const long long cost = costOf(request.number("quest_id").value_or(0));
    const std::optional<std::string> status = actPoints_.spend(request.ownId(), cost);
    if (!status) return Answer::refused("too few action points for the quest");
    // The account's own status after the cost, in place of the battle file's.
    RowJson::setMember(reply, "status", rapidjson::Value(RowJson::parsed(*status), reply.GetAllocator()));
    const std::string answered = compact(reply);
    // The entry is taken from the very text that is sent, so the result is later paid by the drops
    // and rewards the player was shown.
    rememberEntry(request.ownId(), answered);
    return Answer::result(answered);
}

// Returns true for an empty table too, so callers need not check whether an entry is there.
void QuestResult::forgetEntry(int ownId) {
    accounts_.editRows(ownId, kEntryTable, [](std::vector<std::string>& rows) {
        rows.clear();
        return true;
    });
}

void QuestResult::rememberEntry(int ownId, const std::string& resultJson) {
    rapidjson::Document reply;
    reply.Parse(resultJson.c_str());
    if (reply.HasParseError() || !reply.IsObject() || !reply.HasMember("entry") || !reply["entry"].IsObject()) return;
    const std::string entry = compact(reply["entry"]);
    accounts_.editRows(
        ownId, kEntryTable,
        [&entry](std::vector<std::string>& rows) {
            // Replaces all rows, so an account has one entry at most: entering another quest drops
            // the battle before it.
            rows = {entry};
            return true;
        },
        true);
}

// Pays from the stored entry; from the request come the turns taken. Everything that can refuse
// for want of a fixture or an entry stands before the first change to the account.
Answer QuestResult::answer(const ApiRequest& request) {
    const std::string& path = request.path();
    const rapidjson::Document& params = request.params();
    std::optional<std::string> fixture = fixtures_.result(path, request.data());
    if (!fixture) return Answer::refused("the result has no reply");
    const long long ownId = request.ownId();
    Rows entries(accounts_.rows(ownId, kEntryTable));
    // Either no entry is kept or it names no quest. This is also where a second result for a paid
    // battle ends, since the first one removed the entry.
    if (entries.list.empty() || numberOf(entries.list.front(), "quest_id") == 0) {
        return Answer::refused(Answer::kCodeAlreadyPaid, "no battle waits for a result: it was paid, or never entered");
    }
    const rapidjson::Document& entry = entries.list.front();
    const long long questId = numberOf(entry, "quest_id");

    auto quests = masterRows(tables_, "master", "quest_master", "quest_id");
    // Static so that the reference below has an object to refer to after this statement; it stands
    // in for a quest the master table does not have.
    static const rapidjson::Document noQuest = [] {
        rapidjson::Document d;
        d.SetObject();
        return d;
    }();
    const rapidjson::Value& quest = quests.count(questId) ? quests[questId] : noQuest;
    const int rank = rankOf(static_cast<int>(numberOf(params, "clear_turn")), textOf(quest, "rank_clear_turn"));
    const float rate = rateOf(rank);
    // The fraction is cut off: 1003 at 1.2 gives 1203.
    const long long expGain = static_cast<long long>(numberOf(entry, "add_exp") * rate);
    Gains gains = Gains::ofBattle(entry, rate);
    const long long speedTurn = numberOf(params, "speed_reward_turn");
    // The reward text is the entry's, the turn limit the quest's. The limit itself still earns it:
    // with 5, a count of 5 is paid and 6 is not.
    if (!textOf(entry, "speed_reward").empty() && numberOf(quest, "speed_reward_turn") >= speedTurn) {
        gains.add(textOf(entry, "speed_reward"));
    }
    // The continues are counted on the stored entry; a single one forfeits this reward.
    if (!textOf(entry, "no_continue_reward").empty() && numberOf(entry, "continue_cnt") == 0) {
        gains.add(textOf(entry, "no_continue_reward"));
    }

    // The battle is paid once: its entry goes in the same transaction as the pay, so that another
    // result for it (a second body, a copy sent later) finds nothing to pay.
    forgetEntry(static_cast<int>(ownId));

    payWin(ownId, questId, quest, rank, expGain, gains);
    // entry belongs to the local entries, so it can still be written out though its row is gone
    // from the store.
    return replyOf(ownId, *fixture, compact(entry), rank);
}

// Pays listed quests as won at a fixed rank, without charging action points. It adds neither the
// speed reward nor the one for no continues, as no battle was fought to earn them.
Answer QuestResult::payUnplayed(const ApiRequest& request, const std::vector<long long>& questIds) {
    std::optional<std::string> fixture = fixtures_.result(kResultPath, request.data());
    if (!fixture) return Answer::refused("the result has no reply");
    const long long ownId = request.ownId();
    auto quests = masterRows(tables_, "master", "quest_master", "quest_id");
    const float rate = rateOf(kUnplayedRank);
    std::string lastEntry = "{}";
    for (long long questId : questIds) {
        // Read again for each quest, because payWin changes these rows: a quest listed twice is
        // found cleared the second time and skipped.
        Rows played(accounts_.rows(ownId, "user_quest"));
        const rapidjson::Document* row = played.find("quest_id", questId);
        if (!quests.count(questId) || (row && numberOf(*row, "state") == kStateClear)) continue;
        // Asks the fixtures with a body made up here, such as {"quest_id":12}, in place of the one
        // a departure would send.
        const rapidjson::Document battle =
            RowJson::parsed(fixtures_.result(kEntryPath, "{\"quest_id\":" + std::to_string(questId) + "}").value_or(""));
        if (!battle.HasMember("entry") || !battle["entry"].IsObject()) continue;
        const rapidjson::Value& entry = battle["entry"];
        payWin(ownId, questId, quests[questId], kUnplayedRank, static_cast<long long>(numberOf(entry, "add_exp") * rate),
               Gains::ofBattle(entry, rate));
        // The reply has room for one entry, so the last quest paid supplies it; if none was paid
        // it stays an empty object.
        lastEntry = compact(entry);
        // A lesson skipped from inside its battle is paid here: the entry kept for it pays no more.
        Rows kept(accounts_.rows(ownId, kEntryTable));
        if (!kept.list.empty() && numberOf(kept.list.front(), "quest_id") == questId) forgetEntry(static_cast<int>(ownId));
    }
    return replyOf(ownId, *fixture, lastEntry, kUnplayedRank);
}

// Writes one win to the account: quest, invasions, experience, gold and stock. It does not look
// whether the win was paid already, so each caller has to settle that first, by removing the entry
// or by checking the quest's state.
void QuestResult::payWin(long long ownId, long long questId, const rapidjson::Value& quest, int rank, long long expGain,
                         const Gains& gains) {
    // The quest cleared and what it opens.
    accounts_.editRows(ownId, "user_quest", [&](std::vector<std::string>& texts) {
        Rows rows(texts);
        rapidjson::Document* row = rows.find("quest_id", questId);
        if (!row) {
            row = &rows.add();
            setNumber(*row, "own_id", ownId);
            setNumber(*row, "quest_id", questId);
        }
        setNumber(*row, "state", kStateClear);
        setNumber(*row, "clear_cnt", numberOf(*row, "clear_cnt") + 1);
        // Keeps the best rank: a rank 2 win after a rank 4 leaves 4.
        setNumber(*row, "rank", std::max<long long>(numberOf(*row, "rank"), rank));
        for (long long next : numbers(textOf(quest, "next_quest_ids"), ':')) {
            // 0 names no quest, and one the account has is left alone, so winning again does not
            // put a cleared follow-up back to open.
            if (next == 0 || rows.find("quest_id", next)) continue;
            RowJson::openedQuest(rows.add(), ownId, next);
        }
        texts = rows.texts();
        return true;
    });
    // Each won battle moves every invasion of the account on by one.
    accounts_.editRows(ownId, "user_invasion", [&](std::vector<std::string>& texts) {
        RowJson::Rows rows(texts);
        for (auto& row : rows.list) setNumber(row, "progress", numberOf(row, "progress") + 1);
        texts = rows.texts();
        // An account without invasions reports no change.
        return !rows.list.empty();
    });
    // Experience and the levels it reaches.
    std::map<long long, long long> expOfLevel;
    {
        rapidjson::Document table;
        table.Parse(tables_.tableJson("ini", "/user/exp_table.ini").value_or("{}").c_str());
        if (!table.HasParseError() && table.IsObject()) {
            for (const auto& member : table.GetObject()) {
                const long long level = RowJson::wholeNumber(member.name.GetString()).value_or(0);
                if (level <= 0) continue;
                // A level's value can be a list, whose first number is the experience needed, or a
                // plain integer. Keys that are not levels above 0 were skipped before this.
                if (member.value.IsString()) expOfLevel[level] = firstOf(member.value.GetString());
                if (member.value.IsInt64()) expOfLevel[level] = member.value.GetInt64();
            }
        }
    }
    accounts_.editRows(ownId, "user_status", [&](std::vector<std::string>& texts) {
        Rows rows(texts);
        if (rows.list.empty()) return false;
        rapidjson::Document& status = rows.list.front();
        const long long exp = numberOf(status, "exp") + expGain;
        const long long before = numberOf(status, "lv");
        // Experience is a running total that is not reduced by a level, so one win can pass
        // several. With level 4 at 100, 5 at 250 and 6 at 500, a level 3 player reaching 290 ends
        // at 5. The count check stops at the table's last level; without it, operator[] would add
        // a 0 for the missing level and the loop would go on.
        long long lv = before;
        while (expOfLevel.count(lv + 1) && exp >= expOfLevel[lv + 1]) ++lv;
        setNumber(status, "exp", exp);
        setNumber(status, "lv", lv);
        // What each level reached gives, as the result's level-up popup shows it: a higher
        // action-point maximum, status points to spend and room for another friend.
        const long long levels = lv - before;
        // Gains follow the number of levels passed: two levels give 2 to the maximum, 6 status
        // points and 2 friend places. No level passed adds 0.
        setNumber(status, "actpt_max", numberOf(status, "actpt_max") + levels * kActPtMaxPerLevel);
        setNumber(status, "status_pt", numberOf(status, "status_pt") + levels * kStatusPointsPerLevel);
        setNumber(status, "friend_max", numberOf(status, "friend_max") + levels * kFriendMaxPerLevel);
        texts = rows.texts();
        return true;
    });
    accounts_.adjust(static_cast<int>(ownId), "user_data", "game_money", gains.gold);
    for (const auto& [table, key, counts] : {std::tuple{"user_item", "item_id", &gains.items},
                                             std::tuple{"user_material", "material_id", &gains.materials}}) {
        if (counts->empty()) continue;
        // key and counts are captured by name with initialisers because C++17 does not let a
        // lambda capture structured bindings directly.
        accounts_.editRows(ownId, table, [&, key = key, counts = counts](std::vector<std::string>& texts) {
            Rows rows(texts);
            addStock(rows, key, *counts, ownId);
            texts = rows.texts();
            return true;
        });
    }

}

// Reads the tables as they stand now, so it must run after payWin for the reply to show the new
// rows, level and gold.
Answer QuestResult::replyOf(long long ownId, const std::string& fixture, const std::string& entryJson, int rank) {
    // The fixture's reply with the account's tables in place of the fixture's.
    rapidjson::Document reply;
    reply.Parse(fixture.c_str());
    if (reply.HasParseError() || !reply.IsObject()) return Answer::refused("the result's reply is no object");
    // Replaces a member of the reply or adds it. Text that does not parse leaves the fixture's
    // value in place. The copy uses the reply's allocator, since value is gone when the call
    // returns.
    auto put = [&reply](const char* key, const std::string& json) {
        rapidjson::Document value;
        value.Parse(json.c_str());
        if (value.HasParseError()) return;
        rapidjson::Value copy(value, reply.GetAllocator());
        if (reply.HasMember(key)) {
            reply[key] = copy;
        } else {
            reply.AddMember(rapidjson::Value(key, reply.GetAllocator()), copy, reply.GetAllocator());
        }
    };
    auto table = [&](const char* name) { return accounts_.tableJson(static_cast<int>(ownId), name); };
    auto firstRow = [&](const char* name) -> std::optional<std::string> {
        std::vector<std::string> rows = accounts_.rows(ownId, name);
        if (rows.empty()) return std::nullopt;
        return rows.front();
    };
    put("entry", entryJson);
    for (const auto& [key, name] : {std::pair{"quest", "user_quest"}, std::pair{"stage", "user_stage"},
                                    std::pair{"item", "user_item"}, std::pair{"material", "user_material"},
                                    std::pair{"character", "user_character"}, std::pair{"esoteric", "user_esoteric"},
                                    std::pair{"friend", "user_friend"}, std::pair{"invasion", "user_invasion"}}) {
        // A table that yields no text keeps what the fixture has under that key.
        if (auto json = table(name)) put(key, *json);
    }
    // The status goes in as a single row, not as a table of rows like those above.
    if (auto status = firstRow("user_status")) put("status", *status);
    if (auto data = firstRow("user_data")) {
        rapidjson::Document row;
        row.Parse(data->c_str());
        if (!row.HasParseError() && row.IsObject()) {
            // These go in as single numbers at the top of the reply, some under another name than
            // the row's: "real_money_point" is sent as "point".
            put("game_money", std::to_string(numberOf(row, "game_money")));
            put("point", std::to_string(numberOf(row, "real_money_point")));
            put("ring", std::to_string(numberOf(row, "ring")));
            put("friend_point", std::to_string(numberOf(row, "friend_point")));
        }
    }
    put("rank", std::to_string(rank));
    return Answer::result(compact(reply));
}
