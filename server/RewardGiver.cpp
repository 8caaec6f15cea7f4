/*
 * Turns reward strings into changes of an account's tables and reports those changes for a reply.
 * A giving first sorts and sums all its strings in memory, then writes each kind's table, and
 * after each write takes that table's full text into the result. Balances are only flagged as
 * moved, and their values are read from the store when the reply is built, so the reply methods
 * belong after the giving. The equipment master is loaded once, when equipment is first given.
 */
#include "RewardGiver.h"

#include <algorithm>
#include <filesystem>
#include <climits>
#include <set>
#include <tuple>

#include "AccountStore.h"
#include "CharacterRules.h"
#include "Fixtures.h"
#include "RowJson.h"
#include "ServerClock.h"

namespace {

using RowJson::compact;
using RowJson::numberOf;
using RowJson::parsed;
using RowJson::setNumber;

// Both the loading of the master and the building of a new row go through this list, so a status
// added here is read and written alike.
const char* const kEquipmentStatuses[] = {"hp", "attack", "defense", "speed", "critical", "attack_cnt"};

// The highest number in a column, and 0 for an empty table, so that ids counted up from it start
// at 1. A row that cannot be parsed counts as 0.
long long largest(const std::vector<std::string>& rows, const char* column) {
    long long most = 0;
    for (const std::string& text : rows) most = std::max(most, numberOf(parsed(text), column));
    return most;
}

}  // namespace

RewardGiver::RewardGiver(std::string dataDir, AccountStore& accounts, CharacterRules& characters)
    : dataDir_(std::move(dataDir)), accounts_(accounts), characters_(characters) {}

void RewardGiver::loadMasters() {
    const std::string file = (std::filesystem::path(dataDir_) / "tables" / "master" / "equipment_master.json").string();
    for (auto& [id, row] : RowJson::keyedRows(Fixtures::readFile(file), "equipment_id")) {
        for (const char* status : kEquipmentStatuses) {
            // A status may be a list text or a plain number. "120:340" gives 120, the first entry;
            // a JSON number reads as an empty text, leaves the list empty and is taken by
            // numberOf.
            const std::vector<long long> values = RowJson::numbers(RowJson::textOf(row, status), ':');
            equipment_[id][status] = values.empty() ? numberOf(row, status) : values.front();
        }
    }
}

void RewardGiver::addStock(int ownId, const char* table, const char* idColumn, const std::map<long long, long long>& counts) {
    const std::string date = ServerClock::shared().nowText();
    accounts_.editRows(ownId, table, [&](std::vector<std::string>& rows) {
        // A working copy of what is still to be added. With counts {5: 3, 9: 2} and a row of id 5
        // holding 4, that row goes to 7 and only 9 remains for a new row.
        std::map<long long, long long> left = counts;
        for (std::string& text : rows) {
            rapidjson::Document row = parsed(text);
            auto due = left.find(numberOf(row, idColumn));
            if (due == left.end()) continue;
            setNumber(row, "num", numberOf(row, "num") + due->second);
            RowJson::setText(row, "last_insert_date", date);
            text = compact(row);
            // Erased once added, so a second row with the same id does not receive the count
            // again.
            left.erase(due);
        }
        for (const auto& [id, count] : left) {
            rows.push_back("{\"own_id\":" + std::to_string(ownId) + ",\"" + idColumn + "\":" + std::to_string(id) +
                           ",\"num\":" + std::to_string(count) + ",\"last_insert_date\":\"" + date + "\"}");
        }
        return true;
    }, true);
}

// Adds one row for each id in the list, so an id named twice gives two pieces. An id the master
// lacks gets 0 for its statuses.
void RewardGiver::addEquipment(int ownId, const std::vector<long long>& equipmentIds) {
    std::call_once(loaded_, [this] { loadMasters(); });
    const std::string date = ServerClock::shared().nowText();
    accounts_.editRows(ownId, "user_equipment", [&](std::vector<std::string>& rows) {
        // Read once before the loop and counted up in it: with 7 as the highest u_id, two new
        // pieces get 8 and 9.
        long long uId = largest(rows, "u_id");
        for (long long id : equipmentIds) {
            std::map<std::string, long long>& first = equipment_[id];
            rapidjson::Document row(rapidjson::kObjectType);
            setNumber(row, "own_id", ownId);
            setNumber(row, "u_id", ++uId);
            setNumber(row, "equipment_id", id);
            setNumber(row, "lv", 0);
            for (const char* status : kEquipmentStatuses) setNumber(row, status, first[status]);
            // A new piece has empty card slots, and its total starts equal to its own attack.
            setNumber(row, "total_attack", first["attack"]);
            for (const char* zero : {"skill_gauge_use", "skill_gauge_heal", "reflection", "reflection_rate", "heal",
                                     "heal_rate", "money", "exp", "slot_card_id1", "slot_card_id2", "slot_card_id3",
                                     "slot_card_id4", "lock_flg", "change_cnt"}) {
                setNumber(row, zero, 0);
            }
            // Marks the piece as not yet seen; RowJson::lockOrSeeRow is what clears the flag.
            setNumber(row, "new_flag", 1);
            RowJson::setText(row, "insert_date", date);
            rows.push_back(compact(row));
        }
        return true;
    }, true);
}

// Each id becomes a row of its own with the next u_id, even when the account already has that
// avatar. The base avatar of a new row is the avatar itself.
void RewardGiver::addAvatars(int ownId, const std::vector<long long>& avatarIds) {
    const std::string date = ServerClock::shared().nowText();
    accounts_.editRows(ownId, "user_avatar", [&](std::vector<std::string>& rows) {
        long long uId = largest(rows, "u_id");
        for (long long id : avatarIds) {
            rows.push_back("{\"avatar_id\":" + std::to_string(id) + ",\"base_avatar_id\":" + std::to_string(id) +
                           ",\"insert_date\":\"" + date + "\",\"lock_flg\":0,\"own_id\":" + std::to_string(ownId) +
                           ",\"u_id\":" + std::to_string(++uId) + "}");
        }
        return true;
    }, true);
}

void RewardGiver::addDegrees(int ownId, const std::vector<long long>& degreeIds) {
    accounts_.editRows(ownId, "user_degree", [&](std::vector<std::string>& rows) {
        std::set<long long> owned;
        for (const std::string& text : rows) owned.insert(numberOf(parsed(text), "degree_id"));
        for (long long id : degreeIds) {
            // insert reports true only for an id not in the set yet, which covers both owned
            // degrees and repeats within the list: owning 3 and given 3, 5, 5, the account gains
            // one row, for 5.
            if (owned.insert(id).second) rows.push_back("{\"degree_id\":" + std::to_string(id) + ",\"num\":1}");
        }
        return true;
    }, true);
}

std::string RewardGiver::members(int ownId, const Given& given) {
    std::string keys;
    // One moved balance brings all four into the reply, read as they stand now; a balance the
    // store does not return is written as 0.
    if (given.balances) {
        for (const auto& [key, column] : {std::pair{"game_money", "game_money"}, std::pair{"point", "real_money_point"},
                                          std::pair{"ring_num", "ring_num"}, std::pair{"friend_point", "friend_point"}}) {
            keys += ",\"" + std::string(key) + "\":" + std::to_string(accounts_.balance(ownId, "user_data", column).value_or(0));
        }
    }
    // The table is already JSON text and goes in unquoted.
    for (const auto& [key, table] : given.tables) keys += ",\"" + key + "\":" + table;
    return keys;
}

void RewardGiver::setUpdates(int ownId, const Given& given, rapidjson::Document& reply) {
    rapidjson::Value updates(rapidjson::kObjectType);
    const std::vector<std::string> record = accounts_.rows(ownId, "user_data");
    if (given.balances && !record.empty()) {
        // The parsed record is a temporary with its own allocator, so it is copied deeply into the
        // reply's.
        RowJson::set(reply, updates, "data", rapidjson::Value(parsed(record.front()), reply.GetAllocator()));
    }
    for (const auto& [key, table] : given.tables) {
        RowJson::set(reply, updates, key.c_str(), rapidjson::Value(parsed(table), reply.GetAllocator()));
    }
    // Set even when nothing changed, so the reply then carries an empty object.
    RowJson::set(reply, reply, "user_updates", std::move(updates));
}

// Collects first and writes afterwards, so that equal rewards merge: "0:500", "0:250", "7:12:3"
// and "7:12:2" become one gold change of 750 and one material change of 5 for id 12.
RewardGiver::Given RewardGiver::give(int ownId, const std::vector<std::string>& rewards) {
    std::map<std::string, long long> balances;
    std::map<long long, long long> materials, items, cards;
    std::vector<long long> characters, equipment, avatars, degrees;
    for (const std::string& reward : rewards) {
        const std::vector<long long> parts = RowJson::numbers(reward, ':');
        // A string without at least a kind and an id is skipped and does not stop the others.
        if (parts.size() < 2) continue;
        const long long kind = parts[0];
        const long long id = parts[1];
        // A missing count is 0, so "7:12" adds no material. Characters, equipment, avatars and
        // degrees ignore the count and give one for each string.
        const long long count = parts.size() > 2 ? parts[2] : 0;
        switch (kind) {
            case kKindGold: balances["game_money"] += id; break;
            case kKindStone: balances["real_money_point"] += id; break;
            case kKindRing: balances["ring_num"] += id; break;
            case kKindFriendPoint: balances["friend_point"] += id; break;
            case kKindCharacter: characters.push_back(id); break;
            case kKindEquipment: equipment.push_back(id); break;
            case kKindMaterial: if (count > 0) materials[id] += count; break;
            case kKindItem: if (count > 0) items[id] += count; break;
            case kKindAvatar: avatars.push_back(id); break;
            case kKindCard: if (count > 0) cards[id] += count; break;
            case kKindDegree: degrees.push_back(id); break;
            default: break;
        }
    }
    Given given;
    for (const auto& [column, amount] : balances) {
        // The adjustment stands on the left of || on purpose: with given.balances first, the first
        // success would short-circuit the later ones and leave those balances unpaid.
        given.balances = accounts_.adjust(ownId, "user_data", column, amount, LLONG_MIN).has_value() || given.balances;
    }
    // Takes the table's text at the moment of the call, so it must be called after the table's
    // edit.
    auto table = [&](const char* key, const char* name) { given.tables.emplace_back(key, accounts_.numberedRows(ownId, name)); };
    if (!characters.empty()) {
        const std::string date = ServerClock::shared().nowText();
        accounts_.editRows(ownId, "user_character", [&](std::vector<std::string>& rows) {
            long long uId = largest(rows, "u_id");
            for (long long id : characters) rows.push_back(compact(characters_.newRow(ownId, ++uId, id, date)));
            return true;
        }, true);
        table("character", "user_character");
    }
    if (!equipment.empty()) {
        addEquipment(ownId, equipment);
        table("equipment", "user_equipment");
    }
    if (!avatars.empty()) {
        addAvatars(ownId, avatars);
        table("avatar", "user_avatar");
    }
    // The tuples hold pointers to the three maps, which spares copying them. A kind with no counts
    // is passed over, so its table is neither edited nor reported.
    for (const auto& [key, name, idColumn, counts] :
         {std::tuple{"material", "user_material", "material_id", &materials}, std::tuple{"item", "user_item", "item_id", &items},
          std::tuple{"card", "user_card", "card_id", &cards}}) {
        if (counts->empty()) continue;
        addStock(ownId, name, idColumn, *counts);
        table(key, name);
    }
    if (!degrees.empty()) {
        addDegrees(ownId, degrees);
        // Reported even when each degree was owned already and no row was added.
        table("degree", "user_degree");
    }
    return given;
}
