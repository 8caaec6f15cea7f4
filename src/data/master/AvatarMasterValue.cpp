/*
 * Copies one avatar row into its fields, each read by its column name through a RowReader. The
 * value-map constructor wraps its row in a reader and delegates, so both kinds of row share a
 * single list of names.
 */
#include "data/master/AvatarMasterValue.h"

#include "data/master/RowReader.h"

AvatarMasterValue::AvatarMasterValue(const engine::ValueMap& row) : AvatarMasterValue(RowReader(row)) {}

AvatarMasterValue::AvatarMasterValue(const RowReader& read) {
    avatar_id_ = read.getInt("avatar_id");
    set_id_ = read.getInt("set_id");
    kind_ = read.getInt("kind");
    acc_kind_ = read.getInt("acc_kind");
    rarity_ = read.getInt("rarity");
    name_ = read.getString("name");
    set_name_ = read.getString("set_name");
    magic_ = read.getInt("magic");
    chant_ = read.getInt("chant");
    inte_ = read.getInt("inte");
    avatar_skill_id_ = read.getInt("avatar_skill_id");
    story_ = read.getString("story");
    sell_money_ = read.getInt("sell_money");
    ring_num_ = read.getInt("ring_num");
}
