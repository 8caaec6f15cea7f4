#pragma once

#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "MissionCatalogue.h"

// One account's missions as its "user_mission" row keeps them: only the progress, the names,
// rewards and goals being the catalogue's.
//   {"day": "Y-m-d", "normal": [{"mission_id", "step", "now_count", "is_received"}, ...],
//    "newbie1": [{"mission_id", "now_count", "received"}, ...]}
// "day" is the game day the daily counts belong to; "step" the index of the mission's step now
// open; "now_count" counts on from step to step (a step's goal is a total, not a count of its
// own); "is_received" marks the last step claimed (a daily mission: claimed today). A beginner
// mission with a count is achieved, "received" once its reward has been shown and paid.
class MissionRecord {
public:
    struct Normal {
        int id = 0;
        int step = 0;
        long long now = 0;
        bool received = false;
    };
    struct Beginner {
        int id = 0;
        long long now = 0;
        bool received = false;
    };

    // A new player's: every mission at its first step, nothing counted, the beginner set open
    // (`beginner`) or already received (an account that played before the server kept missions).
    static MissionRecord fresh(const MissionCatalogue& catalogue, bool beginner);
    // The stored row; nothing for a text that is not the shape above.
    static std::optional<MissionRecord> read(const std::string& json);
    std::string json() const;

    // Brings the record to the catalogue and the day: missions it lacks join at their first step
    // (beginner missions it lacks are not achieved), and on a new day every daily mission starts
    // again (nothing counted, nothing claimed); a record without a day takes this one. True when
    // anything changed.
    bool follow(const MissionCatalogue& catalogue, const std::string& day);
    // Counts `amount` for every open mission of the counter. True when anything changed.
    bool count(const MissionCatalogue& catalogue, const std::string& counter, long long amount);

    Normal* normal(int id);
    // Whether a mission of the list is reached and not claimed.
    bool anyReached(const MissionCatalogue& catalogue) const;
    // Whether every beginner mission's reward was received (the board is done with).
    bool beginnersReceived() const;

    // The list's rows ("normal" of "/mission/get.php"): the catalogue's missions in its order,
    // each at its open step with the eight keys the list reads.
    rapidjson::Value normalRows(const MissionCatalogue& catalogue, rapidjson::Document::AllocatorType& alloc) const;
    // The six keys of a mission at a step ("next" of a claim).
    static rapidjson::Value stepRow(const MissionCatalogue::Mission& mission, int step, long long now,
                                    rapidjson::Document::AllocatorType& alloc);

    const std::string& day() const { return day_; }
    std::vector<Beginner>& beginners() { return beginners_; }

private:
    std::string day_;
    std::vector<Normal> normal_;
    std::vector<Beginner> beginners_;
};
