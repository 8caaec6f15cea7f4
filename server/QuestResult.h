#pragma once

#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Answer.h"

class AccountStore;
class ActPoints;
class ApiRequest;
class RouteTable;
class Fixtures;
class TableFixtures;

// The quest battle's life as the account keeps it: "/quest/entry.php" spends the quest's action
// points ("actpt" of its master row; refused when the account has fewer) and stores the entry it
// answers (the quest's battle, the same for every player, with the account's status) as the
// account's "user_quest_entry" record; "/quest/game_over.php" and "/quest/retire.php" end the
// battle and the record goes. A won battle's result
// ("/quest/result.php", "/quest/character_quest_result.php", "/quest/event_quest_result.php")
// applies that entry to the account: the quest cleared (state 3, one more clear, its best rank),
// its next quests opened, the experience and money times the rank's rate, the levels the
// experience reaches, and the drops, the speed reward (clear turn within the quest's) and the
// no-continue reward added to the gold, items and materials. The rank follows the clear turn
// against the quest's "rank_clear_turn" (a:b:c: within a 4, within b 3, within c 2, else 1).
// The reply is the endpoint's fixture with the account's changed and own tables in place of the
// fixture's. The result consumes the entry in the transaction that pays it: a battle pays once,
// and a result without a stored entry is refused (Answer::kCodeAlreadyPaid). Each won battle moves
// every invasion of the account on by one.
class QuestResult {
public:
    static constexpr const char* kEntryPath = "/quest/entry.php";
    static constexpr const char* kResultPath = "/quest/result.php";
    static constexpr const char* kCharacterResultPath = "/quest/character_quest_result.php";
    static constexpr const char* kEventResultPath = "/quest/event_quest_result.php";
    static constexpr const char* kGameOverPath = "/quest/game_over.php";
    static constexpr const char* kRetirePath = "/quest/retire.php";
    static constexpr int kStateOpen = 1;
    static constexpr int kStateClear = 3;

    QuestResult(AccountStore& accounts, const TableFixtures& tables, const Fixtures& fixtures, ActPoints& actPoints);

    void addRoutes(RouteTable& routes);

    // The rank of a clear turn against "a:b:c".
    static int rankOf(int clearTurn, const std::string& rankClearTurn);
    static float rateOf(int rank);
    // The action points entering the quest costs: its "actpt", halved (at least 1) while its
    // area runs the cost-half campaign.
    int costOf(long long questId) const;
    // The battles of quests won without being played (the tutorial's lessons, skipped): each one
    // the account has not cleared is paid as its battle won at the lowest rank (its money, its
    // enemies' drops and its experience, not the speed and no-continue rewards only a played
    // battle earns) and cleared, opening its next quests; no action points are spent, and the entry
    // of a battle left for the skip pays no more. The reply is the result's, from the account's tables.
    Answer payUnplayed(const ApiRequest& request, const std::vector<long long>& questIds);

private:
    struct Gains;
    static constexpr int kUnplayedRank = 1;

    // The quest's battle for the account: its action points spent, the entry kept.
    Answer enter(const ApiRequest& request);
    void forgetEntry(int ownId);
    // Keeps the "entry" record of an entry reply for the account.
    void rememberEntry(int ownId, const std::string& resultJson);
    // The result of a result path for the account: the battle its entry holds paid, the entry
    // consumed; refused (kCodeAlreadyPaid) when no entry waits.
    Answer answer(const ApiRequest& request);
    // A won battle paid to the account: the quest cleared at its best rank and its next quests
    // opened, the invasions moved on, the experience and the levels it reaches, the gains.
    void payWin(long long ownId, long long questId, const rapidjson::Value& quest, int rank, long long expGain,
                const Gains& gains);
    // The result's reply: its fixture with the account's tables, the entry paid and the rank.
    Answer replyOf(long long ownId, const std::string& fixture, const std::string& entryJson, int rank);

    AccountStore& accounts_;
    const TableFixtures& tables_;
    const Fixtures& fixtures_;
    ActPoints& actPoints_;
};
