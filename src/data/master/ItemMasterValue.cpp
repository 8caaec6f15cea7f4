/*
 * Fills an item row from a RowReader; the ValueMap constructor delegates through a temporary
 * reader that lives until the delegated constructor returns.
 */
#include "data/master/ItemMasterValue.h"

#include "data/master/RowReader.h"

ItemMasterValue::ItemMasterValue(const engine::ValueMap& row) : ItemMasterValue(RowReader(row)) {}

ItemMasterValue::ItemMasterValue(const RowReader& read) {
    item_id_ = read.getInt("item_id");
    name_ = read.getString("name");
    kind_ = read.getInt("kind");
    profile_ = read.getString("profile");
    story_ = read.getString("story");
}
