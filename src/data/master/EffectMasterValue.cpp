#include "data/master/EffectMasterValue.h"

#include "data/master/RowReader.h"

EffectMasterValue::EffectMasterValue(const engine::ValueMap& row) {
    const RowReader read(row);
    effect_id_ = read.getInt("effect_id");
    file_name_ = read.getString("file_name");
}
