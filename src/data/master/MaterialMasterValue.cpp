/*
 * Fills a material row from a RowReader; the ValueMap constructor wraps its map in a temporary
 * reader and delegates, so the column names are listed in one place.
 */
#include "data/master/MaterialMasterValue.h"

#include "data/master/RowReader.h"

MaterialMasterValue::MaterialMasterValue(const engine::ValueMap& row) : MaterialMasterValue(RowReader(row)) {}

MaterialMasterValue::MaterialMasterValue(const RowReader& read) {
    material_id_ = read.getInt("material_id");
    rarity_ = read.getInt("rarity");
    kind_ = read.getInt("kind");
    name_ = read.getString("name");
    profile_ = read.getString("profile");
    story_ = read.getString("story");
    sell_money_ = read.getInt("sell_money");
    sell_ring_ = read.getInt("sell_ring");
}
