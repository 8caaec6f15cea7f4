/*
 * Reads a book completion row into its fields; the completion flag and the reward flag come from
 * separate columns, neither derived from the other.
 */
#include "data/user/UserBookCompValue.h"

#include "data/master/RowReader.h"

UserBookCompValue::UserBookCompValue(const engine::ValueMap& row) {
    const RowReader read(row);
    own_id_ = read.getInt("own_id");
    book_comp_id_ = read.getInt("book_comp_id");
    comp_flg_ = read.getBool("comp_flg");
    comp_date_ = read.getDate("comp_date");
    item_flg_ = read.getBool("item_flg");
}
