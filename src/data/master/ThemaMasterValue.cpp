#include "data/master/ThemaMasterValue.h"

#include "data/master/RowReader.h"

ThemaMasterValue::ThemaMasterValue(const engine::ValueMap& row) {
    const RowReader read(row);
    thema_id_ = read.getInt("thema_id");
    name_ = read.getString("name");
}
