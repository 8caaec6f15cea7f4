/*
 * Turns a row of the player's books into a record, reading each column by its name.
 */
#include "data/user/UserBookValue.h"

#include "data/master/RowReader.h"

UserBookValue::UserBookValue(const engine::ValueMap& row) {
    const RowReader read(row);
    own_id_ = read.getInt("own_id");
    book_id_ = read.getInt("book_id");
    kind_ = read.getInt("kind");
    insert_date_ = read.getDate("insert_date");
}
