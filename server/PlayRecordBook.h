#pragma once

#include <string>

class AccountStore;

// Every account's lifetime counters, kept in its one "user_document" row (the play record the
// game shows from it at its next start), moved on by the change requests that earn them, in the
// transaction of the request:
// - the gold, friend points and rings a request added to the player record ("total_game_money",
//   "total_friend_point", "total_ring_num"), whatever paid them (a quest, a sale, a present);
// - one for each synthesis, evolution, making started, refining tried and make-up of missed login
//   days, and the characters a synthesis used up or a sale sold, measured in the box before and
//   after;
// a refused request is rolled back with its counts, and a repeated one is answered from its first
// reply without running, so it counts nothing. Ghosts, game overs and continues are not counted.
class PlayRecordBook {
public:
    static constexpr const char* kTable = "user_document";

    explicit PlayRecordBook(AccountStore& accounts) : accounts_(accounts) {}

    // What a change request's account had before it ran.
    struct Mark {
        long long gold = 0;
        long long friendPoints = 0;
        long long rings = 0;
        long long characters = 0;
    };
    Mark mark(int ownId, const std::string& path);
    // Counts what a change request that succeeded earned.
    void earn(int ownId, const std::string& path, const Mark& before);

private:
    void add(int ownId, const char* column, long long amount);

    AccountStore& accounts_;
};
