/*
 * Fills a continent row from its named columns; the engine-map constructor wraps its row in a
 * RowReader and delegates, so both sources share one column list.
 */
#include "data/master/ContinentMasterValue.h"

#include "data/master/RowReader.h"

ContinentMasterValue::ContinentMasterValue(const engine::ValueMap& row) : ContinentMasterValue(RowReader(row)) {}

ContinentMasterValue::ContinentMasterValue(const RowReader& read) {
    continent_id_ = read.getInt("continent_id");
    name_ = read.getString("name");
    map_number_ = read.getInt("map_number");
    area_ids_ = read.getString("area_ids");
    hard_mode_continent_id_ = read.getInt("hard_mode_continent_id");
    mode_ = read.getInt("mode");
}
