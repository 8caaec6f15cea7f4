#pragma once

#include "data/user/BaseUserData2.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_esoteric", rows by "esoteric_id"; loaded in user batch 2, never cached.
template <class V>
class UserEsotericBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "esoteric_id"); }
    std::string getTableName() override { return "user_esoteric"; }
};

class UserEsoteric : public UserEsotericBase<GenericRowValue>, public BaseSingle<UserEsoteric> {};
