#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/user/BaseUserData2.h"
#include "data/user/UserInvasionValue.h"
#include "lib/BaseSingle.h"

// The user table "user_invasion", rows by "stage_id"; loaded in user batch 2, never cached.
template <class V>
class UserInvasionBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "stage_id"); }
    void setValueData(const RowReader& row) override { this->fileRow(row, "stage_id"); }
    std::string getTableName() override { return "user_invasion"; }
};

// The stages the player invades, with the requests that commit characters to one, withdraw them
// and collect a finished invasion. Nothing changes before a reply; each reply refreshes the
// table from its "invasion".
class UserInvasion : public UserInvasionBase<UserInvasionValue>, public BaseSingle<UserInvasion> {
public:
    static constexpr const char* kEntryPath = "/invasion/entry.php";
    static constexpr const char* kFailureConfPath = "/invasion/failure_conf.php";
    static constexpr const char* kSuccessConfPath = "/invasion/success_conf.php";

    // requests
    // "stage_id" and, per member in ascending key, "id" + key = the character's u_id.
    void entryRequest(int stageId, const std::map<int, int>& members);
    void escapeRequest(int stageId);
    // Collects the finished invasion of the current area with the lowest stage id: its reply
    // refreshes the invasions and the quests, tells the quest flow what the stage's first quest
    // opened, then runs `done`. 0, sending nothing, when no invasion there is finished.
    int successRequest(const std::function<void()>& done);

    // questions
    // The finished invasions of the current area, in ascending stage id.
    std::vector<int> getClearStageIds() const;
    // Every committed character of every invasion (ascending stage id, slots in order).
    std::vector<int> getCharaList() const;

private:
    void refresh(engine::ValueMap& reply) { setValue(reply, "invasion"); }
};
