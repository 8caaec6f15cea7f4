/*
 * Loads an effect's id and file name, with both constructors ending in the RowReader one.
 */
#include "data/master/EffectMasterValue.h"

#include "data/master/RowReader.h"

EffectMasterValue::EffectMasterValue(const engine::ValueMap& row) : EffectMasterValue(RowReader(row)) {}

EffectMasterValue::EffectMasterValue(const RowReader& read) {
    effect_id_ = read.getInt("effect_id");
    file_name_ = read.getString("file_name");
}
