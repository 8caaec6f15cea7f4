/*
 * Fills the tutorial record from one row; the map form wraps its row in a reader and delegates to
 * the other.
 */
#include "data/user/UserTutorialValue.h"

#include "data/master/RowReader.h"

UserTutorialValue::UserTutorialValue(const engine::ValueMap& row) : UserTutorialValue(RowReader(row)) {}

UserTutorialValue::UserTutorialValue(const RowReader& read) {
    own_id = read.getInt("own_id");
    main_step = read.getInt("main_step");
    sub1_flags = read.getInt("sub1_flags");
    sub2_flags = read.getInt("sub2_flags");
}
