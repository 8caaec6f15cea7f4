#pragma once

#include "data/user/BaseUserData2.h"
#include "data/user/UserChaosWordValue.h"
#include "lib/BaseSingle.h"

// The user table "user_chaos_word", rows by "chaos_word_id"; loaded in user batch 1, never cached.
template <class V>
class UserChaosWordBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "chaos_word_id"); }
    std::string getTableName() override { return "user_chaos_word"; }
};

// The chaos words the player owns; the present box and the rewards refresh it.
class UserChaosWord : public UserChaosWordBase<UserChaosWordValueEx>, public BaseSingle<UserChaosWord> {
public:
    bool isHave(int chaosWordId) const { return getValue().count(chaosWordId) != 0; }
};
