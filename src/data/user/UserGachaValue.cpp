#include "data/user/UserGachaValue.h"

#include "data/master/RowReader.h"

UserGachaValue::UserGachaValue(const engine::ValueMap& row) {
    const RowReader read(row);
    own_id_ = read.getInt("own_id");
    gacha_id_ = read.getInt("gacha_id");
    total_cnt_ = read.getInt("total_cnt");
    ten_cnt_ = read.getInt("ten_cnt");
    retry_flg_ = read.getBool("retry_flg");
    last_cnt_ = read.getInt("last_cnt");
    last_update_date_ = read.getDate("last_update_date");
    last_character_list_ = read.getString("last_character_list");
    retry_data_ = read.getString("retry_data");
}
