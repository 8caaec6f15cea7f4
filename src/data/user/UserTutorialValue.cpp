#include "data/user/UserTutorialValue.h"

namespace {
int readInt(const engine::ValueMap& row, const char* column) {
    auto it = row.find(column);
    return it == row.end() ? 0 : it->second.asInt();
}
}  // namespace

UserTutorialValue::UserTutorialValue(const engine::ValueMap& row)
    : own_id(readInt(row, "own_id")),
      main_step(readInt(row, "main_step")),
      sub1_flags(readInt(row, "sub1_flags")),
      sub2_flags(readInt(row, "sub2_flags")) {}
