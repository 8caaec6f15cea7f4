#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/user/BaseUserData1.h"
#include "data/user/UserQuestEntryValue.h"
#include "lib/BaseSingle.h"

// The user table "user_quest_entry", one record; loaded in user batch 3, never cached.
template <class V>
class UserQuestEntryBase : public BaseUserData1<V> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRecord(row); }
    std::string getTableName() override { return "user_quest_entry"; }
};

// The quest battle in progress, with the requests of one battle's life: the entry that starts it,
// the result that ends a win, the continue bought after a defeat, the game over and the retire.
// None of them changes a table before its reply; a reply refreshes only the keys it carries.
class UserQuestEntry : public UserQuestEntryBase<UserQuestEntryValueEx>, public BaseSingle<UserQuestEntry> {
public:
    static constexpr const char* kEntryPath = "/quest/entry.php";
    static constexpr const char* kResultPath = "/quest/result.php";
    static constexpr const char* kCharacterQuestResultPath = "/quest/character_quest_result.php";
    static constexpr const char* kEventQuestResultPath = "/quest/event_quest_result.php";
    static constexpr const char* kContinuePath = "/quest/continue.php";
    static constexpr const char* kGameOverPath = "/quest/game_over.php";
    static constexpr const char* kRetirePath = "/quest/retire.php";

    // Runs once a successful reply has been applied; it may be empty where a request says so.
    using Completion = std::function<void()>;

    // requests; each answers whether the request was made
    // `failed`, when set, runs once if the entry is given up (the record stays as it was).
    bool battleEntryRequest(int questId, int friendOwnId, int friendUnitUId, Completion done,
                            HttpClientEx::FailureNotice failed = nullptr);
    // The endpoint follows the current quest: a character quest's, else an event quest's (with
    // the event period as "id"), else the story quest's, which alone runs `done`.
    bool battleResultRequest(Completion done);
    bool battleContinueRequest(Completion done, HttpClientEx::FailureNotice failed = nullptr);
    bool battleGameOverRequest(Completion done);
    bool battleRetireRequest(Completion done);

    // replies
    void callbackBattleEntryRequest(engine::ValueMap& reply, const Completion& done);
    // Applies a result reply, the tutorial's skipped battle's too, in the order the tables
    // depend on one another; then runs `done` when set.
    void callbackBattleResultRequest(engine::ValueMap& reply, const Completion& done);
    void callbackBattleContinueRequesy(engine::ValueMap& reply, const Completion& done);
    void callbackBattleGameOverRequest(engine::ValueMap& reply, const Completion& done);

    // the drops of the record, as the result screen reads them
    // One list per battle, each drop as sent ("0" for none).
    std::vector<std::vector<std::string>> parseEnemyDropDataByBattleData() const;
    // Every drop that is something, in order.
    std::vector<std::string> parseEnemyDropDataByResultData() const;
    // The contents of every chest that are something, in order.
    std::vector<int> parseEnemyDropChestData() const;

    // The result's statistics as the request sends them, from the current quest.
    static engine::ValueMap makeResultParams(const std::string& dropData);
    // Skill use counts in ascending key order, each count in decimal, joined by ":".
    static std::string joinSkillUseCnt(const std::map<int, int>& counts);
};
