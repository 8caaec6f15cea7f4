#pragma once

#include "data/user/BaseUserData1.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_quest_entry", one record; loaded in user batch 3, never cached.
template <class V>
class UserQuestEntryBase : public BaseUserData1<V> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRecord(row); }
    std::string getTableName() override { return "user_quest_entry"; }
};

class UserQuestEntry : public UserQuestEntryBase<GenericRowValue>, public BaseSingle<UserQuestEntry> {};
