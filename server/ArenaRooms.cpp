/*
 * Stores each matched room as one JSON row in its player's table and reads it back on demand,
 * holding no copy in memory. A room is added, decided by the first report that reaches it, and
 * then removed, or cancelled while it is still undecided. Lookups only read; changes go through
 * editRows, whose callback returns true only when it altered the rows. The checks that guard a
 * change run inside that callback, on the rows being edited.
 */
#include "ArenaRooms.h"

#include <vector>

#include "AccountStore.h"
#include "RowJson.h"

using RowJson::intOf;
using RowJson::textOf;

ArenaRooms::ArenaRooms(AccountStore& accounts) : accounts_(accounts) {}

// A row that is not a JSON object becomes a room with an empty key, which find and findOf cannot
// return because they turn empty keys away first. The owner is taken from the argument, not from
// the row's "own_id".
ArenaRooms::Room ArenaRooms::roomOf(int ownId, const std::string& rowJson) {
    const rapidjson::Document row = RowJson::parsed(rowJson);
    Room room;
    if (!row.IsObject()) return room;
    room.key = textOf(row, "room_key");
    room.ownId = ownId;
    room.opponentId = intOf(row, "opponent_own_id");
    const int outcome = intOf(row, "result");
    // Any number other than 1 or 2 reads as undecided.
    room.outcome = outcome == 1 ? Outcome::Won : outcome == 2 ? Outcome::Lost : Outcome::Undecided;
    room.alive = intOf(row, "alive") != 0;
    room.allEnemyKill = intOf(row, "all_enemy_kill") != 0;
    return room;
}

std::string ArenaRooms::rowOf(const Room& room) {
    rapidjson::Document row(rapidjson::kObjectType);
    auto& alloc = row.GetAllocator();
    row.AddMember("own_id", room.ownId, alloc);
    row.AddMember("room_key", rapidjson::Value(room.key.c_str(), alloc), alloc);
    row.AddMember("opponent_own_id", room.opponentId, alloc);
    row.AddMember("result", static_cast<int>(room.outcome), alloc);
    row.AddMember("alive", room.alive ? 1 : 0, alloc);
    row.AddMember("all_enemy_kill", room.allEnemyKill ? 1 : 0, alloc);
    return RowJson::compact(row);
}

bool ArenaRooms::add(const Room& room) {
    return accounts_.editRows(
        room.ownId, kTable,
        [&room](std::vector<std::string>& rows) {
            rows.push_back(rowOf(room));
            // New rows join at the back, so the front holds the oldest: with nine rows, end minus
            // 8 is the second row and one row goes.
            if (rows.size() > kKept) rows.erase(rows.begin(), rows.end() - kKept);
            return true;
        },
        true);
}

std::optional<ArenaRooms::Room> ArenaRooms::find(const std::string& key) {
    if (key.empty()) return std::nullopt;
    // The key does not tell whose room it is, so the accounts with a room table are searched in
    // turn; findOf reads just one account.
    for (int ownId : accounts_.ownIdsWith(kTable)) {
        if (auto room = findOf(ownId, key)) return room;
    }
    return std::nullopt;
}

std::optional<ArenaRooms::Room> ArenaRooms::findOf(int ownId, const std::string& key) {
    if (key.empty()) return std::nullopt;
    for (const std::string& text : accounts_.rows(ownId, kTable)) {
        Room room = roomOf(ownId, text);
        if (room.key == key) return room;
    }
    return std::nullopt;
}

// The first lookup only finds the owner. The outcome is judged again on the row inside the edit,
// since the room may have changed in between.
ArenaRooms::Report ArenaRooms::decide(const std::string& key, Outcome outcome, bool alive, bool allEnemyKill) {
    const std::optional<Room> found = find(key);
    if (!found) return Report::NoSuchRoom;
    Report report = Report::Kept;
    accounts_.editRows(found->ownId, kTable, [&](std::vector<std::string>& rows) {
        for (std::string& text : rows) {
            Room room = roomOf(found->ownId, text);
            if (room.key != key) continue;
            if (room.outcome != Outcome::Undecided) {
                const bool same = room.outcome == outcome && room.alive == alive && room.allEnemyKill == allEnemyKill;
                if (!same) report = Report::Contradicts;
                // Nothing is written for a decided room; an identical repeat still answers Kept,
                // the value report started with.
                return false;
            }
            room.outcome = outcome;
            room.alive = alive;
            room.allEnemyKill = allEnemyKill;
            text = rowOf(room);
            return true;
        }
        // The room was found above but is gone from the rows now.
        report = Report::NoSuchRoom;
        return false;
    });
    return report;
}

void ArenaRooms::cancel(int ownId, const std::string& key) {
    accounts_.editRows(ownId, kTable, [&](std::vector<std::string>& rows) {
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            const Room room = roomOf(ownId, *it);
            if (room.key != key) continue;
            if (room.outcome != Outcome::Undecided) return false;
            // Erasing invalidates the iterator, so the loop must end here.
            rows.erase(it);
            return true;
        }
        return false;
    });
}

// Unlike cancel, this takes the room whatever its outcome; a second call for the same key finds no
// row and changes nothing.
bool ArenaRooms::remove(int ownId, const std::string& key) {
    return accounts_.editRows(ownId, kTable, [&](std::vector<std::string>& rows) {
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            if (roomOf(ownId, *it).key != key) continue;
            rows.erase(it);
            return true;
        }
        return false;
    });
}
