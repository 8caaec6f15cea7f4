#pragma once

#include <set>

#include "data/user/BaseUserData2.h"
#include "data/user/UserQuestValueEx.h"
#include "lib/BaseSingle.h"

// The user table "user_quest", rows by "quest_id"; loaded in user batch 3, never cached.
template <class V>
class UserQuestBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "quest_id"); }
    std::string getTableName() override { return "user_quest"; }
};

// The quests open to the player: a quest is open when it has a row, cleared when that row's
// state is 3. The master tables' release and clear questions are answered here.
class UserQuest : public UserQuestBase<UserQuestValueEx>, public BaseSingle<UserQuest> {
public:
    // Every quest has a row in that state; true for no quests.
    bool checkStateQuestIds(const std::set<int>& questIds, int state) const;
    // The story map opens at the continent selection once a quest of a normal continent beyond
    // the first is open.
    bool isContinentMove() const;

    bool hasQuest(int questId) const { return getValue().count(questId) != 0; }
    // The row of the quest, or null when the quest is not open.
    const UserQuestValueEx* findQuest(int questId) const {
        auto it = getValue().find(questId);
        return it == getValue().end() ? nullptr : it->second.get();
    }
};
