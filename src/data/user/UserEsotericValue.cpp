/*
 * Reads one esoteric skill from a row, with the map constructor delegating to the RowReader one.
 * The chaos words stay as one unsplit text, and the two dates go through getDate rather than
 * getInt.
 */
#include "data/user/UserEsotericValue.h"

#include "data/master/RowReader.h"

UserEsotericValue::UserEsotericValue(const engine::ValueMap& row) : UserEsotericValue(RowReader(row)) {}

UserEsotericValue::UserEsotericValue(const RowReader& read) {
    own_id_ = read.getInt("own_id");
    esoteric_id_ = read.getInt("esoteric_id");
    insert_date_ = read.getDate("insert_date");
    last_use_date_ = read.getDate("last_use_date");
    chaos_word_ids_ = read.getString("chaos_word_ids");
    complete_flg_ = read.getBool("complete_flg");
    use_num_ = read.getInt("use_num");
    level_ = read.getInt("level");
    exp_ = read.getInt("exp");
    new_flg_ = read.getBool("new_flg");
}
