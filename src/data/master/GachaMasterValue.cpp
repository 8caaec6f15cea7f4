/*
 * Reads a summon's columns into members through a RowReader, which the ValueMap constructor wraps
 * around its map before delegating. Joined lists such as exe_cnt stay as text here;
 * GachaMasterValueEx splits that one once this constructor has finished.
 */
#include "data/master/GachaMasterValue.h"

#include "data/master/RowReader.h"

GachaMasterValue::GachaMasterValue(const engine::ValueMap& row) : GachaMasterValue(RowReader(row)) {}

GachaMasterValue::GachaMasterValue(const RowReader& read) {
    gacha_id_ = read.getInt("gacha_id");
    name_ = read.getString("name");
    category_ = read.getInt("category");
    gacha_list_id_ = read.getInt("gacha_list_id");
    use_value_ = read.getInt("use_value");
    rarity_rate_ = read.getString("rarity_rate");
    boost_rate_ = read.getInt("boost_rate");
    campaign_id_ = read.getInt("campaign_id");
    start_date_ = read.getDate("start_date");
    end_date_ = read.getDate("end_date");
    exe_cnt_ = read.getString("exe_cnt");
    next_gacha_id_ = read.getInt("next_gacha_id");
    csb_file_name_ = read.getString("csb_file_name");
}
