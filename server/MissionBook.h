#pragma once

#include <optional>
#include <string>

#include "MissionCatalogue.h"

class AccountStore;
class MissionRecord;
class RewardGiver;

// Every account's missions, kept in its "user_mission" row (MissionRecord) against the
// catalogue, and moved on by the requests that earn them, in the transaction of the request:
// - a registered account gets its record with the beginner set open; an account seeded without
//   one gets it when first asked, its beginner set counted as received (it played before);
// - a change request that succeeds counts for each counter of its path (MissionCatalogue): one,
//   or the gold it added to the player record; a refused request is rolled back with its counts,
//   and a repeated one is answered from its first reply without running, so it counts nothing;
// - each game day of the server's clock (ServerClock::gameDay) the daily missions start again;
// - a reached mission is claimed once a step (a daily one once a day), its rewards paid by the
//   reward giver; a beginner mission is paid when the board first shows it achieved.
class MissionBook {
public:
    static constexpr const char* kTable = "user_mission";

    MissionBook(std::string dataDir, AccountStore& accounts, RewardGiver& giver);

    // Reads the catalogue (mission/missions.json under the data folder; without one, there are
    // no missions). False, with the reason, for one that does not read.
    bool load(std::string& error);
    const MissionCatalogue& catalogue() const { return catalogue_; }

    // A registered account's record.
    void open(int ownId);

    // What a change request had before it ran, for the counters measured in its effect.
    struct Mark {
        long long gold = 0;
    };
    Mark mark(int ownId, const std::string& path);
    // Counts what a change request that succeeded earned.
    void earn(int ownId, const std::string& path, const Mark& before, const std::string& replyJson);

    // "/mission/get.php": the beginner board ("newbie1": the achieved missions, those new to the
    // player with their rewards, which are paid now and received from then on, and the tables the
    // payment changed as "user_updates") while the set is not received whole, else the list
    // ("normal"). Nothing for a record that cannot be read.
    std::optional<std::string> shown(int ownId);
    // Claims a reached mission's open step ("/mission/complete_*.php"); the reply ("rewards", the
    // tables the payment changed as "user_updates", and "next" or "mission_id" and "is_daily"), or
    // nothing when the mission is not open, not reached, or not of the kind (daily or not) the
    // path claims.
    std::optional<std::string> claim(int ownId, int missionId, bool daily);
    // Whether a mission of the list is reached and not claimed (the home's badge); changes nothing.
    bool anyReached(int ownId);

private:
    // The account's record brought to the catalogue and today; nothing when it cannot be read.
    std::optional<MissionRecord> recordOf(int ownId, bool& changed);
    void store(int ownId, const MissionRecord& record);

    std::string dataDir_;
    AccountStore& accounts_;
    RewardGiver& giver_;
    MissionCatalogue catalogue_;
};
