#include "data/user/UserCharacterAwakeValue.h"

#include "data/master/RowReader.h"

UserCharacterAwakeValue::UserCharacterAwakeValue(const engine::ValueMap& row) : UserCharacterAwakeValue(RowReader(row)) {}

UserCharacterAwakeValue::UserCharacterAwakeValue(const RowReader& read) {
    own_id_ = read.getInt("own_id");
    character_root_id_ = read.getInt("character_root_id");
    awake_date_ = read.getDate("awake_date");
}
