/*
 * Runs arena matches from pairing to payout. World matching picks the player with the nearest
 * total and stores a room under a random key; roomState builds both sides' battle state from that
 * room, and reportOutcome records how the battle ended. The player's own result request is then
 * checked against the recorded outcome, scored into the arena row and paid. The room ties these
 * steps together: a result isn't accepted before its outcome is decided, and scoring a world match
 * removes the room. The class table drives the points won or lost, the class reached and the
 * rewards.
 */
#include "ArenaEndpoints.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <openssl/rand.h>
#include <map>
#include <tuple>
#include <vector>

#include "AccountStore.h"
#include "RewardGiver.h"
#include "ApiRequest.h"
#include "RouteTable.h"
#include "RowJson.h"
#include "TableFixtures.h"

namespace {

using RowJson::compact;
using RowJson::intOf;
using RowJson::set;


using RowJson::split;
using RowJson::textOf;

}  // namespace

ArenaEndpoints::ArenaEndpoints(AccountStore& accounts, const TableFixtures& tables, RewardGiver& giver)
    : accounts_(accounts), tables_(tables), giver_(giver), rooms_(accounts) {}

// Picks the row with the highest "lvup_point" the total reaches, whatever order the thresholds
// come in; on equal thresholds the later row wins. With thresholds 0, 100 and 300, a total of 250
// gets the second row's class. Class 1 stands when no row qualifies.
int ArenaEndpoints::classFor(int totalPoint) const {
    int best = 1;
    // Starting below zero lets a row with threshold 0 qualify.
    int bestPoint = -1;
    for (const auto& [id, row] : RowJson::keyedRows(tables_.tableJson("master", "match_class_master").value_or("{}"),
                                                    "match_class_id")) {
        const int point = intOf(row, "lvup_point");
        if (point <= totalPoint && point >= bestPoint) {
            best = static_cast<int>(id);
            bestPoint = point;
        }
    }
    return best;
}

void ArenaEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kResultPath, [this](const ApiRequest& r) { return matchResult(r); });
    routes.changes(kWorldMatchingPath, [this](const ApiRequest& r) { return worldMatching(r); });
    routes.changes(kWorldMatchingCancelPath, [this](const ApiRequest& r) { return worldMatchingCancel(r); });
}

// Searches every account with an arena table for the smallest difference in total points, then
// stores a room naming both players before the key is answered.
Answer ArenaEndpoints::worldMatching(const ApiRequest& request) {
    const int ownId = request.ownId();
    auto totalOf = [this](int id) -> long long {
        // The value -1 marks an account without a readable record, which the search passes over.
        const std::vector<std::string> rows = accounts_.rows(id, kTable);
        if (rows.empty()) return -1;
        const rapidjson::Document row = RowJson::parsed(rows.front());
        return row.IsObject() ? intOf(row, "total_point") : -1;
    };
    // A player without a record of their own is matched as if at 0 points.
    const long long own = std::max<long long>(0, totalOf(ownId));
    int opponent = 0;
    long long nearest = std::numeric_limits<long long>::max();
    for (int id : accounts_.ownIdsWith(kTable)) {
        if (id == ownId) continue;
        const long long total = totalOf(id);
        if (total < 0) continue;
        const long long distance = total > own ? total - own : own - total;
        // Strictly nearer only, and the ids come in ascending order, so a tie goes to the lowest
        // own id: at 500 points, rivals at 450 and 550 are equally near and the one with the
        // smaller id is taken.
        if (distance < nearest) {
            nearest = distance;
            opponent = id;
        }
    }
    if (opponent == 0) return Answer::refused("no other player keeps an arena record");
    // A key nobody can guess or meet again: a result is paid once per key, across restarts too.
    unsigned char bytes[8];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return Answer::refused("no random bytes for a room key");
    static const char* digits = "0123456789abcdef";
    std::string key = "world-";
    // Each byte becomes two hex digits, high half first, so 0xa3 gives "a3" and the key carries 16
    // digits after its prefix.
    for (unsigned char b : bytes) key += std::string{digits[b >> 4], digits[b & 15]};
    ArenaRooms::Room room;
    room.key = key;
    room.ownId = ownId;
    room.opponentId = opponent;
    // The key is answered only once the room is kept, since the later steps look the room up by
    // it.
    if (!rooms_.add(room)) return Answer::refused("the store did not keep the room");
    return Answer::result("{\"host_own_id\":" + std::to_string(opponent) + ",\"room_key\":\"" + key + "\"}");
}

Answer ArenaEndpoints::worldMatchingCancel(const ApiRequest& request) {
    const std::string key = request.text("key");
    // The cancel's outcome isn't looked at: an unknown or missing key gets the same empty result.
    if (!key.empty()) rooms_.cancel(request.ownId(), key);
    return Answer::result("{}");
}

// Builds the opening state of a room's battle from both accounts' current rows. The room's owner
// takes types "1" (commander) and "3" (party), the opponent "2" and "4"; nothing is returned for
// an unknown key.
std::optional<std::string> ArenaEndpoints::roomState(const std::string& key) {
    const std::optional<ArenaRooms::Room> found = rooms_.find(key);
    if (!found) return std::nullopt;
    const ArenaRooms::Room& room = *found;
    rapidjson::Document state(rapidjson::kObjectType);
    rapidjson::Value statuses(rapidjson::kObjectType);
    addSide(state, statuses, room.ownId, "1", "3");
    addSide(state, statuses, room.opponentId, "2", "4");
    // The order of the first turn: the parties by speed, fastest first.
    struct Entry {
        int type;
        int id;
        double speed;
    };
    std::vector<Entry> entries;
    // Only the parties take turns, so the commanders' types are left out of the order.
    for (const char* type : {"3", "4"}) {
        if (!statuses.HasMember(type)) continue;
        for (const auto& member : statuses[type].GetObject()) {
            entries.push_back({std::atoi(type), std::atoi(member.name.GetString()),
                               static_cast<double>(intOf(member.value, "speed"))});
        }
    }
    // A stable sort keeps equal speeds in the order gathered: the owner's party before the
    // opponent's, and each by slot.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.speed > b.speed; });
    rapidjson::Value order(rapidjson::kObjectType);
    auto& alloc = state.GetAllocator();
    for (size_t i = 0; i < entries.size(); ++i) {
        rapidjson::Value entry(rapidjson::kObjectType);
        entry.AddMember("chara_type", entries[i].type, alloc);
        entry.AddMember("unique_id", entries[i].id, alloc);
        entry.AddMember("speed", entries[i].speed, alloc);
        // The keys are positions counted from "0", the fastest first.
        order.AddMember(rapidjson::Value(std::to_string(i).c_str(), alloc), entry, alloc);
    }
    // AddMember moves the value and leaves statuses null, so this has to follow the loop that
    // reads the parties.
    state.AddMember("chara_status", statuses, alloc);
    state.AddMember("action_order", order, alloc);
    state.AddMember("skill_gauge", 0, alloc);
    return compact(state);
}

// Takes the battle's end as JSON and answers an HTTP status: 400 for a malformed report, 404 for
// an unknown room, 409 when it contradicts what the room holds, 200 when kept. Here 1 is won and 2
// is lost, unlike the player's result request, where a loss is 0.
int ArenaEndpoints::reportOutcome(const std::string& body) {
    const rapidjson::Document report = RowJson::parsed(body);
    const std::string key = textOf(report, "key");
    const std::optional<long long> result = RowJson::memberNumber(report, "result");
    if (key.empty() || !result || (*result != 1 && *result != 2) || !report.HasMember("chara_status") ||
        !report["chara_status"].IsObject()) {
        return 400;
    }
    // What the bonuses count, read from the statuses the deciding action left: the player's
    // commander and party ("1", "3") all standing, the opponent's party ("4") all down.
    const rapidjson::Value& statuses = report["chara_status"];
    // True when each member of the group matches the wanted condition; one mismatch settles it. A
    // group that is missing or empty has no mismatch and passes.
    auto allOf = [&statuses](const char* type, bool standing) {
        if (!statuses.HasMember(type) || !statuses[type].IsObject()) return true;
        for (const auto& member : statuses[type].GetObject()) {
            if ((RowJson::numberOf(member.value, "hp") > 0) != standing) return false;
        }
        return true;
    };
    const bool won = *result == 1;
    const bool alive = allOf("1", true) && allOf("3", true);
    const bool allEnemyKill = allOf("4", false);
    switch (rooms_.decide(key, won ? ArenaRooms::Outcome::Won : ArenaRooms::Outcome::Lost, alive, allEnemyKill)) {
        case ArenaRooms::Report::Kept:
            return 200;
        case ArenaRooms::Report::NoSuchRoom:
            return 404;
        case ArenaRooms::Report::Contradicts:
            break;
    }
    return 409;
}

// Works out what a decided room brings its owner: the base points for the outcome, raised by the
// battle's bonuses.
ArenaEndpoints::Worth ArenaEndpoints::resultWorth(const rapidjson::Value& record, const ArenaRooms::Room& room) const {
    Worth worth;
    worth.won = room.outcome == ArenaRooms::Outcome::Won;
    int base = intOf(record, "penalty");
    if (base == 0) {
        const auto rows = RowJson::keyedRows(tables_.tableJson("master", "match_class_master").value_or("{}"),
                                             "match_class_id");
        // The base comes from the class the record holds before this match; a class the table
        // doesn't know leaves it at 0.
        if (auto row = rows.find(intOf(record, "class_num")); row != rows.end()) {
            base = intOf(row->second, worth.won ? "win_point" : "lose_point");
        }
    }
    // The game's own arithmetic, step by step, so that both sides arrive at the same soul.
    float rate = 0.0f;
    // This bonus needs a win, while the one for downing the enemy party counts on a loss too.
    if (worth.won && room.alive) rate += 0.5f;
    if (room.allEnemyKill) rate += 0.2f;
    const float soul = static_cast<float>(base) * (1.0f + rate);
    // The cast drops the fraction: a base of 25 with the 0.5 bonus makes 37.5 and counts as 37.
    worth.addSoul = static_cast<int>(soul);
    return worth;
}

// Adds one player's commander and party to the statuses under the two given types. The state is
// passed for its allocator, which must own the values since they end up inside that document.
void ArenaEndpoints::addSide(rapidjson::Document& state, rapidjson::Value& statuses, int ownId, const char* commanderType,
                             const char* partyType) {
    auto& alloc = state.GetAllocator();
    auto combatant = [&alloc](int64_t characterId, int64_t hp, int64_t attack, int64_t defense, int64_t speed,
                              int64_t equipmentId) {
        rapidjson::Value c(rapidjson::kObjectType);
        c.AddMember("character_id", characterId, alloc);
        c.AddMember("hp", hp, alloc);
        c.AddMember("attack", attack, alloc);
        c.AddMember("defense", defense, alloc);
        c.AddMember("critical", 0, alloc);
        c.AddMember("speed", speed, alloc);
        c.AddMember("attack_cnt", 1, alloc);
        rapidjson::Value equipment(rapidjson::kObjectType);
        equipment.AddMember("equipment_id", equipmentId, alloc);
        equipment.AddMember("equipment_kind", 0, alloc);
        c.AddMember("equipment_data", equipment, alloc);
        rapidjson::Value skill(rapidjson::kObjectType);
        skill.AddMember("skill_id", 0, alloc);
        c.AddMember("skill_data", skill, alloc);
        return c;
    };
    // The commanders stand behind their parties and do not fight; both are alike.
    rapidjson::Value commander(rapidjson::kObjectType);
    commander.AddMember("0", combatant(1, kCommanderHp, 0, 0, 0, 0), alloc);
    statuses.AddMember(rapidjson::Value(commanderType, alloc), commander, alloc);

    // Characters are indexed by "u_id" because the party's slot columns refer to them by that
    // number.
    std::map<long long, rapidjson::Document> characters;
    for (const std::string& text : accounts_.rows(ownId, "user_character")) {
        rapidjson::Document row = RowJson::parsed(text);
        if (row.IsObject()) characters.emplace(RowJson::numberOf(row, "u_id"), std::move(row));
    }
    rapidjson::Value party(rapidjson::kObjectType);
    std::vector<std::string> parties = accounts_.rows(ownId, "user_party");
    for (const std::string& text : parties) {
        const rapidjson::Document row = RowJson::parsed(text);
        // The party with id 1 is the one that fights; the loop ends once it has been read.
        if (!row.IsObject() || intOf(row, "party_id") != 1) continue;
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string column = "id" + std::to_string(slot);
            auto found = characters.find(RowJson::numberOf(row, column.c_str()));
            // A slot whose id matches no character is skipped without renumbering the rest: with
            // slots 1 and 3 filled the members are "1" and "3".
            if (found == characters.end()) continue;
            const rapidjson::Document& c = found->second;
            party.AddMember(rapidjson::Value(std::to_string(slot).c_str(), alloc),
                            combatant(RowJson::numberOf(c, "character_id"), RowJson::numberOf(c, "total_hp"),
                                      RowJson::numberOf(c, "total_attack"), RowJson::numberOf(c, "total_defense"),
                                      RowJson::numberOf(c, "total_speed"), RowJson::numberOf(c, "equipment_id")),
                            alloc);
        }
        break;
    }
    // Added even when no character was found, so the type is present with an empty object.
    statuses.AddMember(rapidjson::Value(partyType, alloc), party, alloc);
}

// Scores one match. The row edit decides between four ends: scored before, refused, no record, or
// changed; the captured variables carry the decision out of the callback. Only a changed row goes
// on to give up its room and pay rewards.
Answer ArenaEndpoints::matchResult(const ApiRequest& request) {
    const std::optional<long long> soul = request.number("add_soul");
    const std::optional<long long> result = request.number("result");
    if (!soul || !result || (*result != 0 && *result != 1)) {
        return Answer::refused("\"add_soul\" or \"result\" is no whole number, or the result is neither 0 nor 1");
    }
    const int ownId = request.ownId();
    const std::string key = request.text("key");
    const std::optional<ArenaRooms::Room> room = rooms_.findOf(ownId, key);
    std::string stored;
    bool scoredBefore = false;
    bool penaltyRoom = false;
    std::optional<Answer> refusal;
    int oldMaxClass = 0;
    int oldMaxPoint = 0;
    int newClass = 0;
    int newTotal = 0;
    const bool changed = accounts_.editRows(ownId, kTable, [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row;
        row.Parse(rows.front().c_str());
        if (row.HasParseError() || !row.IsObject()) return false;
        // The row remembers the key it scored last, so a repeated request gets the stored row
        // again, with no second count and no rewards.
        if (!key.empty() && textOf(row, "result_room_key") == key) {
            scoredBefore = true;
            stored = rows.front();
            return false;
        }
        // What the battle brought, as the server knows it: an owed penalty is a lost match of
        // the room it names; any other room must be one the peer played to its end.
        Worth worth;
        // A penalty counts only for the room it names, and it needs no stored room: its amount is
        // taken directly from the row.
        penaltyRoom = intOf(row, "penalty") != 0 && textOf(row, "penalty_room_key") == key;
        if (penaltyRoom) {
            worth.addSoul = intOf(row, "penalty");
        } else if (!room) {
            refusal = Answer::refused(Answer::kCodeAlreadyPaid, "no room of this player's world matching has the key \"" + key +
                                                                   "\" (never matched, given back or paid)");
            return false;
        } else if (room->outcome == ArenaRooms::Outcome::Undecided) {
            refusal = Answer::refused("the battle of room \"" + key + "\" has not ended at the real-time server");
            return false;
        } else {
            worth = resultWorth(row, *room);
        }
        // The claim is compared, not trusted: both the outcome and the exact soul must equal the
        // server's own figures, or nothing is stored.
        if ((*result == 1) != worth.won || *soul != worth.addSoul) {
            refusal = Answer::refused("the result claimed for room \"" + key + "\" (" + (*result ? "won" : "lost") + ", " +
                                      std::to_string(*soul) + " soul) disagrees with its battle (" +
                                      (worth.won ? "won" : "lost") + ", " + std::to_string(worth.addSoul) + " soul)");
            return false;
        }
        // The old maxima are read before the row is overwritten, because the rewards depend on
        // what this match newly passed.
        oldMaxClass = intOf(row, "max_class");
        oldMaxPoint = intOf(row, "max_point");
        // The total never goes below 0: 30 points with a soul of -50 end at 0. The cap on the next
        // line keeps it within int.
        const long long moved = std::max<long long>(0, intOf(row, "total_point") + *soul);
        const int total = static_cast<int>(std::min<long long>(moved, 2000000000));
        const int won = static_cast<int>(*result);
        set(row, row, "total_point", rapidjson::Value(total));
        set(row, row, "max_point", rapidjson::Value(std::max(total, intOf(row, "max_point"))));
        set(row, row, "total_battle_cnt", rapidjson::Value(intOf(row, "total_battle_cnt") + 1));
        set(row, row, "total_win_cnt", rapidjson::Value(intOf(row, "total_win_cnt") + won));
        // The history is a list of 1 and 0 joined by ":", the newest last; entries beyond the
        // limit fall off the front.
        std::vector<std::string> latest = split(textOf(row, "latest_win_data"), ':');
        latest.push_back(std::to_string(won));
        if (latest.size() > kLatestResults) latest.erase(latest.begin(), latest.end() - kLatestResults);
        std::string joined;
        for (const std::string& piece : latest) joined += (joined.empty() ? "" : ":") + piece;
        set(row, row, "latest_win_data", rapidjson::Value(joined.c_str(), row.GetAllocator()));
        // The total's class, but a win never moves the class down nor a loss up: a standing
        // kept in a class its total has not reached yet (a promotion series) stays until a
        // match goes the other way.
        const int oldClass = intOf(row, "class_num");
        // In class 3 with a total worth class 2, a win stays at 3 and a loss drops to 2. With a
        // total worth class 4, a win rises to 4 and a loss stays at 3.
        const int classNum = won ? std::max(oldClass, classFor(total)) : std::min(oldClass, classFor(total));
        newClass = classNum;
        newTotal = total;
        set(row, row, "class_num", rapidjson::Value(classNum));
        set(row, row, "min_class", rapidjson::Value(std::min(classNum, std::max(1, intOf(row, "min_class")))));
        set(row, row, "max_class", rapidjson::Value(std::max(classNum, intOf(row, "max_class"))));
        set(row, row, "penalty", rapidjson::Value(0));
        set(row, row, "penalty_room_key", rapidjson::Value("", row.GetAllocator()));
        set(row, row, "last_date", rapidjson::Value(RowJson::now().c_str(), row.GetAllocator()));
        set(row, row, "result_room_key", rapidjson::Value(key.c_str(), row.GetAllocator()));
        stored = compact(row);
        rows.front() = stored;
        return true;
    });
    // Answered ahead of the room checks, since the first scoring has already removed the room.
    if (scoredBefore) return Answer::result("{\"match\":" + stored + "}");
    if (refusal) return *refusal;
    if (!changed) return Answer::refused("the account has no arena record");
    // Giving the room up is part of the scoring: if it fails, the refusal rolls the changed row
    // back with the request's transaction. A penalty has no room to remove here.
    if (!penaltyRoom && !rooms_.remove(ownId, key)) return Answer::refused("the store did not give the scored room up");
    const std::string paid = pay(ownId, rewardsFor(oldMaxClass, newClass, oldMaxPoint, newTotal));
    return Answer::result("{\"match\":" + stored + paid + "}");
}

// Collects the rewards this match reached for the first time, measured against the maxima from
// before it, so falling back and climbing again earns nothing twice.
std::vector<std::string> ArenaEndpoints::rewardsFor(int oldMaxClass, int newClass, int oldMaxPoint, int newTotal) const {
    std::vector<std::string> rewards;
    auto add = [&rewards](const std::string& list) {
        for (const std::string& entry : split(list, ',')) {
            if (!entry.empty()) rewards.push_back(entry);
        }
    };
    for (const auto& [id, row] : RowJson::keyedRows(tables_.tableJson("master", "match_class_master").value_or("{}"),
                                                    "match_class_id")) {
        // Each class passed counts, not just the last: from a best of 2 to a new class 4, rows 3
        // and 4 both give theirs.
        if (id > oldMaxClass && id <= newClass) add(textOf(row, "lvup_reward"));
        const std::vector<std::string> points = split(textOf(row, "middle_reward_point"), ':');
        const std::vector<std::string> texts = split(textOf(row, "middle_reward"), '_');
        // Points and rewards pair up by position, and a surplus on either side is ignored. With
        // points "100:200:300", an old best of 100 and a new total of 300, the second and third
        // rewards are due.
        for (size_t i = 0; i < points.size() && i < texts.size(); ++i) {
            const double point = std::atof(points[i].c_str());
            if (point > oldMaxPoint && point <= newTotal) add(texts[i]);
        }
    }
    return rewards;
}

// Gives the rewards and returns text that the caller places directly after the match row, inside
// the same JSON object.
std::string ArenaEndpoints::pay(int ownId, const std::vector<std::string>& rewards) {
    return giver_.members(ownId, giver_.give(ownId, rewards));
}
