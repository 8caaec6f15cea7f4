#pragma once

#include <optional>
#include <string>

#include <rapidjson/document.h>

class AccountStore;
class ApiRequest;
class RouteTable;
class Fixtures;
class TableFixtures;

// The quest battle's life as the account keeps it: "/quest/entry.php" stores the entry it
// answers as the account's "user_quest_entry" record, and a won battle's result
// ("/quest/result.php", "/quest/character_quest_result.php", "/quest/event_quest_result.php")
// applies that entry to the account: the quest cleared (state 3, one more clear, its best rank),
// its next quests opened, the experience and money times the rank's rate, the levels the
// experience reaches, and the drops, the speed reward (clear turn within the quest's) and the
// no-continue reward added to the gold, items and materials. The rank follows the clear turn
// against the quest's "rank_clear_turn" (a:b:c: within a 4, within b 3, within c 2, else 1).
// The reply is the endpoint's fixture with the account's changed and own tables in place of the
// fixture's. Without a stored entry the fixture answers alone.
class QuestResult {
public:
    static constexpr const char* kEntryPath = "/quest/entry.php";
    static constexpr const char* kResultPath = "/quest/result.php";
    static constexpr const char* kCharacterResultPath = "/quest/character_quest_result.php";
    static constexpr const char* kEventResultPath = "/quest/event_quest_result.php";
    static constexpr int kStateOpen = 1;
    static constexpr int kStateClear = 3;

    QuestResult(AccountStore& accounts, const TableFixtures& tables, const Fixtures& fixtures);

    void addRoutes(RouteTable& routes);

    // The rank of a clear turn against "a:b:c".
    static int rankOf(int clearTurn, const std::string& rankClearTurn);
    static float rateOf(int rank);

private:
    // Keeps the "entry" record of an entry reply for the account.
    void rememberEntry(int ownId, const std::string& resultJson);
    // The result JSON of a result path for the account; nothing when the endpoint has no fixture.
    std::optional<std::string> answer(const ApiRequest& request);

    AccountStore& accounts_;
    const TableFixtures& tables_;
    const Fixtures& fixtures_;
};
