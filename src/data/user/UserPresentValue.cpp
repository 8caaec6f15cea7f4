/*
 * Turns one server row into a present, column by column.
 */
#include "data/user/UserPresentValue.h"

#include <string>

#include "data/master/RowReader.h"

UserPresentValue::UserPresentValue(const engine::ValueMap& row) {
    const RowReader read(row);
    own_id_ = read.getInt("own_id");
    u_id_ = read.getInt("u_id");
    kind_ = read.getInt("kind");
    // Columns count from 1 and the array from 0, so "value5" lands in values_[4].
    for (int index = 1; index <= kValueCount; ++index) {
        values_[index - 1] = read.getInt(("value" + std::to_string(index)).c_str());
    }
    insert_date_ = read.getDate("insert_date");
    end_date_ = read.getDate("end_date");
    comment_ = read.getString("comment");
}
