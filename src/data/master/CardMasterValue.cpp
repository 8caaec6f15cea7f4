/*
 * Copies a card's columns into its fields by name, with the value map constructor delegating to
 * the reader one.
 */
#include "data/master/CardMasterValue.h"

#include "data/master/RowReader.h"

CardMasterValue::CardMasterValue(const engine::ValueMap& row) : CardMasterValue(RowReader(row)) {}

CardMasterValue::CardMasterValue(const RowReader& read) {
    // storeRow reads the same column for the key; keeping it here lets a row copied out of the
    // table still tell its id.
    card_id_ = read.getInt("card_id");
    name_ = read.getString("name");
    image_no_ = read.getInt("image_no");
    rarity_ = read.getInt("rarity");
    kind_ = read.getInt("kind");
    status_comment_ = read.getString("status_comment");
    status_short_comment_ = read.getString("status_short_comment");
    comment_ = read.getString("comment");
    sell_money_ = read.getInt("sell_money");
    sell_ring_ = read.getInt("sell_ring");
    equipment_skill_id_ = read.getInt("equipment_skill_id");
}
