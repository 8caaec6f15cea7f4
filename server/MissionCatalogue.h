#pragma once

#include <map>
#include <string>
#include <vector>

// The game's missions as the server's data has them (mission/missions.json), the same for every
// player:
// - "counters": what a mission can count, each with the request paths that earn it; a request
//   counts one, or, for a counter measured in "gold", the gold it added to the player record;
//   one with "when_reply_has" counts only when the reply holds that member;
// - "normal": the regular missions in the order the list shows them, each with its id, its
//   category (the list's icon group), the counter it counts, whether it is daily, and its steps
//   (name, rewards in the game's reward-string form, clear count), the first being the mission
//   itself and each further one the next step answered when the one before is claimed;
// - "newbie1": the nine beginner missions, each with its counter and rewards (one count achieves).
class MissionCatalogue {
public:
    struct Step {
        std::string name;
        std::string rewards;
        long long clearCount = 0;
    };
    struct Mission {
        int id = 0;
        int category = 0;
        std::string counts;
        bool daily = false;
        std::vector<Step> steps;
    };
    struct Beginner {
        int id = 0;
        std::string counts;
        std::string rewards;
    };
    struct Counter {
        std::string name;
        bool gold = false;  // measured in the gold the request added, not in requests
        // A member the reply must hold for the request to count ("" for any success): a login
        // bonus counts only on the day's first, which answers the "month" it moved on.
        std::string replyHas;
    };

    static constexpr int kBeginnerCount = 9;

    // Reads the catalogue; false, with the reason, for a file that is missing or not the shape
    // above (a mission without steps, a counter nobody defines, beginners other than 1 to 9).
    bool load(const std::string& file, std::string& error);

    const std::vector<Mission>& missions() const { return missions_; }
    const std::vector<Beginner>& beginners() const { return beginners_; }
    // The mission of an id; null for one the catalogue does not hold.
    const Mission* mission(int id) const;
    // The counters a request path earns; empty for most paths.
    const std::vector<Counter>& countersOf(const std::string& path) const;

private:
    std::vector<Mission> missions_;
    std::vector<Beginner> beginners_;
    std::map<std::string, std::vector<Counter>> byPath_;
};
