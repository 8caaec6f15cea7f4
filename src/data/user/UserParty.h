#pragma once

#include <vector>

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

// The player's parties, five member slots ("id1" to "id5", character u_ids, 0 for empty) each.
class UserParty : public UserPartyBase<GenericRowValue>, public BaseSingle<UserParty> {
public:
    // Every member u_id of every party, once, in ascending party id and then slot order.
    std::vector<int> getAllUID() const;
    // The character is a member of some party; never for u_id 0.
    bool isParty(int uId) const;
};
