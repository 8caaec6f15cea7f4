#pragma once

#include <vector>

#include "data/user/BaseUserData2.h"
#include "data/user/UserPresentValue.h"
#include "lib/BaseSingle.h"

// The user table "user_present", rows by "u_id"; not in the start-up load (the present box asks
// for it), never cached.
template <class V>
class UserPresentBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "u_id"); }
    std::string getTableName() override { return "user_present"; }
};

// The present box.
class UserPresent : public UserPresentBase<UserPresentValue>, public BaseSingle<UserPresent> {
public:
    // The presents whose end date is still to come, in ascending u_id; a present without a
    // readable end date is never listed. The rows stay the table's, valid until it next changes.
    std::vector<const UserPresentValue*> getValuesAsArray() const;
};
