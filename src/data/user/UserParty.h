#pragma once

#include "data/user/BaseUserData2.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_party", rows by "party_id"; loaded in user batch 3, never cached.
template <class V>
class UserPartyBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "party_id"); }
    std::string getTableName() override { return "user_party"; }
};

class UserParty : public UserPartyBase<GenericRowValue>, public BaseSingle<UserParty> {};
