#pragma once

#include <optional>
#include <string>

class AccountStore;

// The rooms the world matching made, kept in the store beside the matching player's other rows
// (the account's "match_room" table), so that a room outlives a restart of the server between the
// match and its result. A room holds its opponent and, once the real-time peer that played it has
// said so, its outcome: who won and what the player's side had left. Each change joins the
// request's transaction when there is one.
class ArenaRooms {
public:
    static constexpr const char* kTable = "match_room";
    // The rooms an account keeps: a matching that is never played nor given back does not pile
    // up; the oldest goes.
    static constexpr size_t kKept = 8;

    // How a room's battle ended, as the peer reports it.
    enum class Outcome { Undecided = 0, Won = 1, Lost = 2 };

    struct Room {
        std::string key;
        int ownId = 0;       // the player who asked for the match (the room's first side)
        int opponentId = 0;  // the stored player found for them
        Outcome outcome = Outcome::Undecided;
        bool alive = false;         // every combatant of the player's side still stood at the end
        bool allEnemyKill = false;  // none of the opponent's party stood at the end
    };

    // What became of a reported outcome.
    enum class Report { Kept, NoSuchRoom, Contradicts };

    explicit ArenaRooms(AccountStore& accounts);

    // Keeps a new undecided room of the player; false when the store did not keep it.
    bool add(const Room& room);
    // The room of that key, whoever's it is.
    std::optional<Room> find(const std::string& key);
    // The room of that key when it is this player's.
    std::optional<Room> findOf(int ownId, const std::string& key);
    // Records the outcome of a room's battle. The first report stands: the same again is kept,
    // another is refused, so that nothing rewrites a decided battle.
    Report decide(const std::string& key, Outcome outcome, bool alive, bool allEnemyKill);
    // The player gives an undecided room back; a decided one stays, so that its loss is still
    // scored.
    void cancel(int ownId, const std::string& key);
    // A scored room goes: it pays once.
    bool remove(int ownId, const std::string& key);

private:
    static Room roomOf(int ownId, const std::string& rowJson);
    static std::string rowOf(const Room& room);

    AccountStore& accounts_;
};
