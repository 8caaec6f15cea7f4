#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Answer.h"

class AccountStore;
class ApiRequest;
class RouteTable;

// The invasions, kept in the account's "user_invasion" rows (one per invaded stage: "progress"
// and the committed characters "id1" to "id5"):
// - "/invasion/entry.php" {"stage_id", "id1".."id5"}: commits one to five of the player's
//   characters, none away on another invasion, to an invasion stage (one whose "invasion_num" is
//   above 0) not yet invaded; progress starts at 0.
// - "/invasion/failure_conf.php" {"stage_id"}: withdraws from the stage's invasion.
// - "/invasion/success_conf.php" {"stage_id"}: collects a finished invasion (progress at least
//   the stage's "invasion_num"): its row goes, and the stage's first quest is cleared and its next
//   quests opened, as a won battle would. Answers "invasion" and "quest".
// Each answers the account's invasions as "invasion"; anything else is refused. An invasion
// moves on by one with each quest the player wins (QuestResult).
class InvasionEndpoints {
public:
    static constexpr const char* kEntryPath = "/invasion/entry.php";
    static constexpr const char* kFailurePath = "/invasion/failure_conf.php";
    static constexpr const char* kSuccessPath = "/invasion/success_conf.php";
    static constexpr const char* kTable = "user_invasion";

    InvasionEndpoints(std::string dataDir, AccountStore& accounts);

    void addRoutes(RouteTable& routes);

private:
    struct Stage {
        long long invasionNum = 0;
        long long firstQuest = 0;
    };
    void loadMasters();
    Answer entry(const ApiRequest& request);
    Answer withdraw(const ApiRequest& request);
    Answer collect(const ApiRequest& request);
    std::optional<std::string> rowOf(int ownId, long long stageId);

    std::string dataDir_;
    AccountStore& accounts_;
    std::once_flag loaded_;
    std::map<long long, Stage> stages_;
    std::map<long long, std::vector<long long>> nextQuests_;  // quest id -> its next quests
};
