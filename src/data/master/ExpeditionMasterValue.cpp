/*
 * Fills an expedition from one table row, the ValueMap constructor wrapping its row and
 * delegating. The level, experience and gold bounds are stored as read: nothing here checks that a
 * minimum lies below its maximum, or parses the two reward strings.
 */
#include "data/master/ExpeditionMasterValue.h"

#include "data/master/RowReader.h"

ExpeditionMasterValue::ExpeditionMasterValue(const engine::ValueMap& row) : ExpeditionMasterValue(RowReader(row)) {}

ExpeditionMasterValue::ExpeditionMasterValue(const RowReader& read) {
    expedition_id_ = read.getInt("expedition_id");
    name_ = read.getString("name");
    level_min_ = read.getInt("level_min");
    level_max_ = read.getInt("level_max");
    time_ = read.getInt("time");
    reward_ = read.getString("reward");
    exp_min_ = read.getInt("exp_min");
    exp_max_ = read.getInt("exp_max");
    gold_min_ = read.getInt("gold_min");
    gold_max_ = read.getInt("gold_max");
    sp_flg_ = read.getInt("sp_flg");
    sp_value_ = read.getInt("sp_value");
    sp_reward_ = read.getString("sp_reward");
}
