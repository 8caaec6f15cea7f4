#pragma once

#include <optional>
#include <string>

#include <rapidjson/document.h>

class AccountStore;
class Fixtures;
class TableFixtures;

// The quest battle's life as the account keeps it: "/quest/entry.php" stores the entry it
// answers as the account's "user_quest_entry" record and spends the quest's action points from
// the account's status, which the reply carries in place of the fixture's; a won battle's result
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

    static bool isResultPath(const std::string& path);
    // The entry reply for the account of the uuid: the fixture's battle, kept as the account's
    // entry, with the account's status after paying the quest's action points. Nothing, and the
    // account unchanged, when the account has fewer points than the quest costs.
    std::optional<std::string> enter(const std::string& uuid, const std::string& resultJson);
    // The result JSON of a result path for the account of the uuid; nothing when the endpoint
    // has no fixture.
    std::optional<std::string> answer(const std::string& path, const rapidjson::Document& params, const std::string& uuid,
                                      const std::string& paramsJson);

    // The rank of a clear turn against "a:b:c".
    static int rankOf(int clearTurn, const std::string& rankClearTurn);
    static float rateOf(int rank);
    // The action points entering the quest costs: its "actpt", halved (at least 1) while its
    // area runs the cost-half campaign.
    int costOf(long long questId) const;

private:
    AccountStore& accounts_;
    const TableFixtures& tables_;
    const Fixtures& fixtures_;
};
