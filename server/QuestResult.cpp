#include "QuestResult.h"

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
#include "ActionPoints.h"
#include "Fixtures.h"
#include "TableFixtures.h"
#include "RowJson.h"

namespace {

using RowJson::compact;
using RowJson::now;

constexpr const char* kEntryTable = "user_quest_entry";
constexpr int kKindGold = 0;
constexpr int kKindMaterial = 7;
constexpr int kKindItem = 8;
// The area campaign that halves the action points of its quests.
constexpr long long kCampaignCostHalf = 37;

// A whole number sent as a number or as decimal text; 0 for anything else.
long long numberOf(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject() || !object.HasMember(key)) return 0;
    const rapidjson::Value& v = object[key];
    if (v.IsInt64()) return v.GetInt64();
    if (v.IsNumber()) return static_cast<long long>(v.GetDouble());
    if (v.IsString()) return std::strtoll(v.GetString(), nullptr, 10);
    return 0;
}

std::string textOf(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject() || !object.HasMember(key) || !object[key].IsString()) return {};
    return object[key].GetString();
}

void set(rapidjson::Document& row, const char* key, long long value) {
    rapidjson::Value number(static_cast<int64_t>(value));
    if (row.HasMember(key)) {
        row[key] = number;
    } else {
        row.AddMember(rapidjson::Value(key, row.GetAllocator()), number, row.GetAllocator());
    }
}

void setText(rapidjson::Document& row, const char* key, const std::string& value) {
    rapidjson::Value text(value.c_str(), row.GetAllocator());
    if (row.HasMember(key)) {
        row[key] = text;
    } else {
        row.AddMember(rapidjson::Value(key, row.GetAllocator()), text, row.GetAllocator());
    }
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

std::vector<long long> numbers(const std::string& text, char separator) {
    std::vector<long long> out;
    for (const std::string& part : split(text, separator)) {
        if (!part.empty()) out.push_back(std::strtoll(part.c_str(), nullptr, 10));
    }
    return out;
}

// One table's rows, with the finders the result needs.
struct Rows : RowJson::Rows {
    using RowJson::Rows::Rows;
    rapidjson::Document* find(const char* key, long long value) {
        for (auto& row : list) {
            if (numberOf(row, key) == value) return &row;
        }
        return nullptr;
    }
    rapidjson::Document& add() {
        auto& row = list.emplace_back();
        row.SetObject();
        return row;
    }
};

// A master table fixture's rows keyed by a field.
std::map<long long, rapidjson::Document> masterRows(const TableFixtures& tables, const std::string& kind,
                                                    const std::string& name, const char* key) {
    return RowJson::keyedRows(tables.tableJson(kind, name).value_or("{}"), key);
}

// What the battle brought beyond experience, added up.
struct Gains {
    long long gold = 0;
    std::map<long long, long long> items;
    std::map<long long, long long> materials;
    void add(const std::string& reward) {
        const std::vector<long long> parts = numbers(reward, ':');
        if (parts.size() == 2 && parts[0] == kKindGold) gold += parts[1];
        if (parts.size() < 3) return;
        if (parts[0] == kKindItem) items[parts[1]] += parts[2];
        if (parts[0] == kKindMaterial) materials[parts[1]] += parts[2];
    }
};

// Adds counts to a stock table ("item_id"/"material_id" and "num"), new rows for new things.
void addStock(Rows& rows, const char* key, const std::map<long long, long long>& counts, long long ownId) {
    for (const auto& [id, count] : counts) {
        rapidjson::Document* row = rows.find(key, id);
        if (!row) {
            row = &rows.add();
            set(*row, "own_id", ownId);
            set(*row, key, id);
        }
        set(*row, "num", numberOf(*row, "num") + count);
        setText(*row, "last_insert_date", now());
    }
}

}  // namespace

QuestResult::QuestResult(AccountStore& accounts, const TableFixtures& tables, const Fixtures& fixtures)
    : accounts_(accounts), tables_(tables), fixtures_(fixtures) {}

bool QuestResult::isResultPath(const std::string& path) {
    return path == kResultPath || path == kCharacterResultPath || path == kEventResultPath;
}

int QuestResult::rankOf(int clearTurn, const std::string& rankClearTurn) {
    const std::vector<long long> limits = numbers(rankClearTurn, ':');
    int rank = 4;
    for (long long limit : limits) {
        if (clearTurn <= limit) return rank;
        --rank;
    }
    return std::max(rank, 1);
}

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
    if (!quests.count(questId)) return 0;
    const long long cost = numberOf(quests[questId], "actpt");
    // The quest's area by the stage that lists it; the area's campaign as the game shows it.
    long long stageId = 0;
    for (const auto& [id, stage] : masterRows(tables_, "master", "stage_master", "stage_id")) {
        for (long long quest : numbers(textOf(stage, "quest_ids"), ':')) {
            if (quest == questId) stageId = id;
        }
    }
    long long areaId = 0;
    for (const auto& [id, area] : masterRows(tables_, "master", "area_master", "area_id")) {
        for (long long stage : numbers(textOf(area, "stage_ids"), ':')) {
            if (stageId != 0 && stage == stageId) areaId = id;
        }
    }
    const std::time_t now = std::time(nullptr);
    for (const auto& [id, campaign] : masterRows(tables_, "master", "area_campaign_master", "area_campaign_id")) {
        if (areaId == 0 || numberOf(campaign, "area_id") != areaId || numberOf(campaign, "campaign_id") != kCampaignCostHalf) {
            continue;
        }
        const std::time_t start = ActionPoints::unixTimeOf(textOf(campaign, "start_date"));
        const std::time_t end = ActionPoints::unixTimeOf(textOf(campaign, "end_date"));
        if ((start <= 0 && end <= 0) || (start <= now && now < end)) return std::max<long long>(1, cost >> 1);
    }
    return static_cast<int>(cost);
}

std::optional<std::string> QuestResult::enter(const std::string& uuid, const std::string& resultJson) {
    rapidjson::Document reply;
    reply.Parse(resultJson.c_str());
    if (reply.HasParseError() || !reply.IsObject() || !reply.HasMember("entry") || !reply["entry"].IsObject()) {
        return resultJson;
    }
    const std::optional<AccountStore::Account> account = accounts_.accountFor(uuid);
    if (!account) return resultJson;
    const long long cost = costOf(numberOf(reply["entry"], "quest_id"));
    std::string status;
    bool lacking = false;
    accounts_.editRows(account->ownId, "user_status", [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row = RowJson::parsed(rows.front());
        lacking = !ActionPoints::spend(row, cost, std::time(nullptr));
        if (lacking) return false;
        rows.front() = status = compact(row);
        return true;
    });
    if (lacking) return std::nullopt;
    const std::string entry = compact(reply["entry"]);
    const bool stored = accounts_.editRows(account->ownId, kEntryTable, [&entry](std::vector<std::string>& rows) {
        rows = {entry};
        return true;
    });
    if (!stored) accounts_.addRow(account->uuid, kEntryTable, 1, entry);
    // An account without a status record answers the fixture's.
    if (status.empty()) return compact(reply);
    rapidjson::Document own;
    own.Parse(status.c_str());
    rapidjson::Value copy(own, reply.GetAllocator());
    if (reply.HasMember("status")) {
        reply["status"] = copy;
    } else {
        reply.AddMember("status", copy, reply.GetAllocator());
    }
    return compact(reply);
}

std::optional<std::string> QuestResult::answer(const std::string& path, const rapidjson::Document& params,
                                               const std::string& uuid, const std::string& paramsJson) {
    std::optional<std::string> fixture = fixtures_.result(path, paramsJson);
    if (!fixture) return std::nullopt;
    const std::optional<AccountStore::Account> account = accounts_.accountFor(uuid);
    if (!account) return fixture;
    Rows entries(accounts_.rows(account->ownId, kEntryTable));
    if (entries.list.empty() || numberOf(entries.list.front(), "quest_id") == 0) return fixture;
    const rapidjson::Document& entry = entries.list.front();
    const long long questId = numberOf(entry, "quest_id");
    const long long ownId = account->ownId;

    auto quests = masterRows(tables_, "master", "quest_master", "quest_id");
    static const rapidjson::Document noQuest = [] {
        rapidjson::Document d;
        d.SetObject();
        return d;
    }();
    const rapidjson::Value& quest = quests.count(questId) ? quests[questId] : noQuest;
    const int rank = rankOf(static_cast<int>(numberOf(params, "clear_turn")), textOf(quest, "rank_clear_turn"));
    const float rate = rateOf(rank);
    const long long expGain = static_cast<long long>(numberOf(entry, "add_exp") * rate);
    Gains gains;
    gains.gold = std::lround(numberOf(entry, "add_game_money") * rate);
    for (const std::string& battle : split(textOf(entry, "enemy_drop_data"), '_')) {
        for (const std::string& drop : split(battle, ',')) gains.add(drop);
    }
    const long long speedTurn = numberOf(params, "speed_reward_turn");
    if (!textOf(entry, "speed_reward").empty() && numberOf(quest, "speed_reward_turn") >= speedTurn) {
        gains.add(textOf(entry, "speed_reward"));
    }
    if (!textOf(entry, "no_continue_reward").empty() && numberOf(entry, "continue_cnt") == 0) {
        gains.add(textOf(entry, "no_continue_reward"));
    }

    // The quest cleared and what it opens.
    accounts_.editRows(ownId, "user_quest", [&](std::vector<std::string>& texts) {
        Rows rows(texts);
        rapidjson::Document* row = rows.find("quest_id", questId);
        if (!row) {
            row = &rows.add();
            set(*row, "own_id", ownId);
            set(*row, "quest_id", questId);
        }
        set(*row, "state", kStateClear);
        set(*row, "clear_cnt", numberOf(*row, "clear_cnt") + 1);
        set(*row, "rank", std::max<long long>(numberOf(*row, "rank"), rank));
        for (long long next : numbers(textOf(quest, "next_quest_ids"), ':')) {
            if (next == 0 || rows.find("quest_id", next)) continue;
            RowJson::openedQuest(rows.add(), ownId, next);
        }
        texts = rows.texts();
        return true;
    });
    // Experience and the levels it reaches.
    std::map<long long, long long> expOfLevel;
    {
        rapidjson::Document table;
        table.Parse(tables_.tableJson("ini", "/user/exp_table.ini").value_or("{}").c_str());
        if (!table.HasParseError() && table.IsObject()) {
            for (const auto& member : table.GetObject()) {
                const long long level = std::strtoll(member.name.GetString(), nullptr, 10);
                if (level <= 0) continue;
                if (member.value.IsString()) expOfLevel[level] = std::strtoll(member.value.GetString(), nullptr, 10);
                if (member.value.IsInt64()) expOfLevel[level] = member.value.GetInt64();
            }
        }
    }
    accounts_.editRows(ownId, "user_status", [&](std::vector<std::string>& texts) {
        Rows rows(texts);
        if (rows.list.empty()) return false;
        rapidjson::Document& status = rows.list.front();
        const long long exp = numberOf(status, "exp") + expGain;
        long long lv = numberOf(status, "lv");
        while (expOfLevel.count(lv + 1) && exp >= expOfLevel[lv + 1]) ++lv;
        set(status, "exp", exp);
        set(status, "lv", lv);
        texts = rows.texts();
        return true;
    });
    accounts_.editRows(ownId, "user_data", [&](std::vector<std::string>& texts) {
        Rows rows(texts);
        if (rows.list.empty()) return false;
        set(rows.list.front(), "game_money", numberOf(rows.list.front(), "game_money") + gains.gold);
        texts = rows.texts();
        return true;
    });
    for (const auto& [table, key, counts] : {std::tuple{"user_item", "item_id", &gains.items},
                                             std::tuple{"user_material", "material_id", &gains.materials}}) {
        if (counts->empty()) continue;
        accounts_.editRows(ownId, table, [&, key = key, counts = counts](std::vector<std::string>& texts) {
            Rows rows(texts);
            addStock(rows, key, *counts, ownId);
            texts = rows.texts();
            return true;
        });
    }

    // The fixture's reply with the account's tables in place of the fixture's.
    rapidjson::Document reply;
    reply.Parse(fixture->c_str());
    if (reply.HasParseError() || !reply.IsObject()) return fixture;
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
    auto table = [&](const char* name) { return accounts_.tableJsonFor(account->uuid, name); };
    auto firstRow = [&](const char* name) -> std::optional<std::string> {
        std::vector<std::string> rows = accounts_.rows(ownId, name);
        if (rows.empty()) return std::nullopt;
        return rows.front();
    };
    put("entry", compact(entry));
    for (const auto& [key, name] : {std::pair{"quest", "user_quest"}, std::pair{"stage", "user_stage"},
                                    std::pair{"item", "user_item"}, std::pair{"material", "user_material"},
                                    std::pair{"character", "user_character"}, std::pair{"esoteric", "user_esoteric"},
                                    std::pair{"friend", "user_friend"}, std::pair{"invasion", "user_invasion"}}) {
        if (auto json = table(name)) put(key, *json);
    }
    if (auto status = firstRow("user_status")) put("status", *status);
    if (auto data = firstRow("user_data")) {
        rapidjson::Document row;
        row.Parse(data->c_str());
        if (!row.HasParseError() && row.IsObject()) {
            put("game_money", std::to_string(numberOf(row, "game_money")));
            put("point", std::to_string(numberOf(row, "real_money_point")));
            put("ring", std::to_string(numberOf(row, "ring")));
            put("friend_point", std::to_string(numberOf(row, "friend_point")));
        }
    }
    put("rank", std::to_string(rank));
    return compact(reply);
}
