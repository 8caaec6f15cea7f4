#include "data/user/UserInvasionValue.h"

#include <string>

#include "data/master/RowReader.h"

UserInvasionValue::UserInvasionValue(const engine::ValueMap& row) : UserInvasionValue(RowReader(row)) {}

UserInvasionValue::UserInvasionValue(const RowReader& read) {
    own_id_ = read.getInt("own_id");
    stage_id_ = read.getInt("stage_id");
    progress_ = read.getInt("progress");
    for (int slot = 1; slot <= kSlots; ++slot) ids_[slot - 1] = read.getInt(("id" + std::to_string(slot)).c_str());
}
