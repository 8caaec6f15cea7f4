#include "GachaDraw.h"

#include <algorithm>
#include <map>
#include <vector>

#include "AccountStore.h"
#include "ActionPoints.h"
#include "Fixtures.h"
#include "RowJson.h"
#include "TableFixtures.h"

namespace {

using RowJson::compact;
using RowJson::numberOf;
using RowJson::parsed;
using RowJson::setNumber;

constexpr int kCodeBadRequest = 91;
constexpr int kCategoryFriendPoints = 3;
constexpr int kCategoryFree = 4;

std::string textOf(const rapidjson::Value& object, const char* key) {
    if (!object.IsObject() || !object.HasMember(key) || !object[key].IsString()) return {};
    return object[key].GetString();
}

std::vector<long long> numbersIn(const std::string& text) {
    std::vector<long long> out;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(':', start), text.size());
        if (end > start) out.push_back(std::atoll(text.substr(start, end - start).c_str()));
        start = end + 1;
    }
    return out;
}

void setText(rapidjson::Document& row, const char* key, const std::string& value) {
    RowJson::setMember(row, key, rapidjson::Value(value.c_str(), row.GetAllocator()));
}

// One entry of a summon's line-up.
struct Candidate {
    long long characterId = 0;
    long long rarity = 0;
    long long priority = 1;
};

// A character row at its first level, as the master gives the character.
std::string newCharacter(const rapidjson::Value& master, long long ownId, long long uId, const std::string& now) {
    rapidjson::Document row;
    row.SetObject();
    auto first = [&master](const char* key) {
        const std::vector<long long> values = numbersIn(textOf(master, key));
        return values.empty() ? numberOf(master, key) : values.front();
    };
    const long long hp = first("hp");
    const long long attack = first("attack");
    const long long defense = first("defense");
    const long long speed = first("speed");
    for (const auto& [key, value] : std::vector<std::pair<const char*, long long>>{
             {"own_id", ownId}, {"u_id", uId}, {"character_id", numberOf(master, "character_id")}, {"lv", 1},
             {"exp", 0}, {"hp", hp}, {"attack", attack}, {"defense", defense}, {"speed", speed}, {"total_hp", hp},
             {"total_attack", attack}, {"total_defense", defense}, {"total_speed", speed}, {"element_lv", 1},
             {"equipment_id", 0}, {"evolution_character_id", 0}, {"evolution_stage_id", 0}, {"limit_num", 0},
             {"lock_flg", 0}, {"new_flag", 1}, {"skill_exp", 0}, {"skill_lv", 1}}) {
        setNumber(row, key, value);
    }
    setText(row, "insert_date", now);
    return compact(row);
}

}  // namespace

GachaDraw::GachaDraw(AccountStore& accounts, const TableFixtures& tables, const Fixtures& fixtures)
    : accounts_(accounts), tables_(tables), fixtures_(fixtures) {}

std::optional<std::string> GachaDraw::answer(const rapidjson::Document& params, const std::string& uuid, int& code) {
    code = kCodeBadRequest;
    const std::optional<AccountStore::Account> account = accounts_.accountFor(uuid);
    if (!account) return std::nullopt;
    const long long ownId = account->ownId;
    const long long gachaId = numberOf(params, "id");
    const long long count = numberOf(params, "cnt");
    const long long ticket = numberOf(params, "value");

    auto gachas = RowJson::keyedRows(tables_.tableJson("master", "gacha_master").value_or("{}"), "gacha_id");
    if (!gachas.count(gachaId)) return std::nullopt;
    const rapidjson::Value& gacha = gachas[gachaId];
    // A summon draws only within its window.
    const std::time_t start = ActionPoints::unixTimeOf(textOf(gacha, "start_date"));
    const std::time_t end = ActionPoints::unixTimeOf(textOf(gacha, "end_date"));
    const std::time_t now = std::time(nullptr);
    if ((start > 0 && now < start) || (end > 0 && now >= end)) return std::nullopt;
    const std::vector<long long> counts = numbersIn(textOf(gacha, "exe_cnt"));
    // A friend-point summon draws as many as the points pay for, between its smallest and largest count.
    if (counts.empty() || count < *std::min_element(counts.begin(), counts.end()) ||
        count > *std::max_element(counts.begin(), counts.end())) {
        return std::nullopt;
    }

    // The line-up, and the characters it names as the master has them.
    rapidjson::Document lineUp = parsed(
        fixtures_.result(kLineUpPath, "{\"id\":" + std::to_string(gachaId) + "}").value_or("{}"));
    auto characters =
        RowJson::keyedRows(tables_.tableJson("master", "character_master").value_or("{}"), "character_id");
    std::vector<Candidate> candidates;
    if (lineUp.HasMember("chara_list") && lineUp["chara_list"].IsObject()) {
        for (const auto& member : lineUp["chara_list"].GetObject()) {
            Candidate c{numberOf(member.value, "character_id"), numberOf(member.value, "rarity"),
                        std::max<long long>(1, numberOf(member.value, "priority"))};
            if (characters.count(c.characterId)) candidates.push_back(c);
        }
    }
    if (candidates.empty()) return std::nullopt;

    std::lock_guard<std::mutex> lock(mutex_);
    // The price, before anything changes: a draw the account cannot pay changes nothing.
    const int category = static_cast<int>(numberOf(gacha, "category"));
    const long long price = numberOf(gacha, "use_value") * count;
    const char* balance = category == kCategoryFriendPoints ? "friend_point" : "real_money_point";
    if (ticket != 0) {
        bool paid = false;
        accounts_.editRows(ownId, "user_item", [&](std::vector<std::string>& rows) {
            RowJson::changeRow(rows, "item_id", ticket, [&](rapidjson::Document& row) {
                if (numberOf(row, "num") < count) return;
                setNumber(row, "num", numberOf(row, "num") - count);
                paid = true;
            });
            return paid;
        });
        if (!paid) return std::nullopt;
    } else if (category == kCategoryFree ? price != 0 : price > 0) {
        bool paid = false;
        if (category != kCategoryFree) {
            accounts_.editRows(ownId, "user_data", [&](std::vector<std::string>& rows) {
                if (rows.empty()) return false;
                rapidjson::Document row = parsed(rows.front());
                if (numberOf(row, balance) < price) return false;
                setNumber(row, balance, numberOf(row, balance) - price);
                rows.front() = compact(row);
                return paid = true;
            });
        }
        if (!paid) return std::nullopt;
    }

    // The draws: a rarity by the master's weights, then a character of it by the line-up's.
    const std::vector<long long> weights = numbersIn(textOf(gacha, "rarity_rate"));
    auto drawOne = [&]() -> const Candidate& {
        std::vector<const Candidate*> pool;
        if (!weights.empty()) {
            std::vector<double> byRarity;
            for (long long w : weights) byRarity.push_back(static_cast<double>(std::max<long long>(0, w)));
            std::discrete_distribution<size_t> rarity(byRarity.begin(), byRarity.end());
            const long long drawn = static_cast<long long>(rarity(random_)) + 1;
            for (const Candidate& c : candidates) {
                if (c.rarity == drawn) pool.push_back(&c);
            }
        }
        if (pool.empty()) {
            for (const Candidate& c : candidates) pool.push_back(&c);
        }
        std::vector<double> byPriority;
        for (const Candidate* c : pool) byPriority.push_back(static_cast<double>(c->priority));
        std::discrete_distribution<size_t> pick(byPriority.begin(), byPriority.end());
        return *pool[pick(random_)];
    };
    const std::string today = RowJson::now();
    rapidjson::Document drawn;
    drawn.SetArray();
    accounts_.editRows(ownId, "user_character", [&](std::vector<std::string>& rows) {
        long long uId = 0;
        for (const std::string& text : rows) uId = std::max(uId, numberOf(parsed(text), "u_id"));
        for (long long i = 0; i < count; ++i) {
            const Candidate& c = drawOne();
            rows.push_back(newCharacter(characters[c.characterId], ownId, ++uId, today));
            // The result screens show the drawn character from its row here.
            const rapidjson::Document row = parsed(rows.back());
            drawn.PushBack(rapidjson::Value(row, drawn.GetAllocator()), drawn.GetAllocator());
        }
        return true;
    });
    // The summon's row counts the draw and keeps what it gave.
    auto countDraw = [&](rapidjson::Document& row) {
        setNumber(row, "own_id", ownId);
        setNumber(row, "gacha_id", gachaId);
        setNumber(row, "total_cnt", numberOf(row, "total_cnt") + count);
        setNumber(row, "ten_cnt", numberOf(row, "ten_cnt") + (count >= 10 ? 1 : 0));
        setNumber(row, "last_cnt", count);
        setNumber(row, "retry_flg", 0);
        setText(row, "last_character_list", compact(drawn));
        setText(row, "last_update_date", today);
        setText(row, "retry_data", "");
    };
    accounts_.editRows(ownId, "user_gacha", [&](std::vector<std::string>& rows) {
        if (!RowJson::changeRow(rows, "gacha_id", gachaId, countDraw)) {
            rapidjson::Document row;
            row.SetObject();
            countDraw(row);
            rows.push_back(compact(row));
        }
        return true;
    });

    rapidjson::Document reply;
    reply.SetObject();
    auto put = [&reply](const char* key, const std::string& json) {
        rapidjson::Document value = parsed(json);
        reply.AddMember(rapidjson::Value(key, reply.GetAllocator()), rapidjson::Value(value, reply.GetAllocator()),
                        reply.GetAllocator());
    };
    for (const auto& [key, table] : {std::pair{"character", "user_character"}, std::pair{"gacha", "user_gacha"},
                                     std::pair{"item", "user_item"}, std::pair{"campaign_gacha", "user_campaign_gacha"}}) {
        if (auto json = accounts_.tableJsonFor(account->uuid, table)) put(key, *json);
    }
    const std::vector<std::string> data = accounts_.rows(ownId, "user_data");
    const rapidjson::Document player = parsed(data.empty() ? "{}" : data.front());
    reply.AddMember("point", rapidjson::Value(static_cast<int64_t>(numberOf(player, "real_money_point"))),
                    reply.GetAllocator());
    reply.AddMember("friend_point", rapidjson::Value(static_cast<int64_t>(numberOf(player, "friend_point"))),
                    reply.GetAllocator());
    reply.AddMember("gacha_id", rapidjson::Value(static_cast<int64_t>(gachaId)), reply.GetAllocator());
    reply.AddMember("boost_cnt", 0, reply.GetAllocator());
    code = 0;
    return compact(reply);
}
