#pragma once

#include "data/user/BaseUserData2.h"
#include "data/master/GenericRowValue.h"
#include "lib/BaseSingle.h"

// The user table "user_gacha", rows by "gacha_id"; loaded in user batch 3, never cached.
template <class V>
class UserGachaBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "gacha_id"); }
    std::string getTableName() override { return "user_gacha"; }
};

class UserGacha : public UserGachaBase<GenericRowValue>, public BaseSingle<UserGacha> {};
