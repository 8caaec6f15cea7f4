/*
 * Turns the table's object members into cost rows and answers a cost by scanning them for the
 * range that holds the value.
 */
#include "data/ini/UserStatusPointTableIni.h"

#include "data/master/RowReader.h"

void UserStatusPointTableIni::setValue(const engine::ValueMap& table) {
    rows_.clear();
    for (const auto& [key, value] : table) {
        if (value.type() != engine::Value::Type::Map) continue;
        const engine::ValueMap& row = value.asValueMap();
        rows_.push_back({RowReader(row).getInt("min"), RowReader(row).getInt("max"),
                         RowReader(row).getInt("use_point")});
    }
}

int UserStatusPointTableIni::getUsePoint(int value) const {
    for (const StatusPointData& row : rows_) {
        // Both ends belong to the range: with rows 1-10 and 11-20, 10 takes the first and 11 the
        // second.
        if (row.min <= value && value <= row.max) return row.usePoint;
    }
    return 0;
}
