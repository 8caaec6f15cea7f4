/*
 * Fills an equipment record in one of two ways: from a table row, or from a master record when the
 * player has no such piece. The map constructor delegates to the RowReader one, so both forms of
 * row set the same fields. The placeholder path is protected here and reached through
 * UserEquipmentValueEx::assignWithMasterData.
 */
#include "data/user/UserEquipmentValue.h"

#include <string>

#include "data/master/EquipmentMasterValue.h"
#include "data/master/RowReader.h"

namespace {

// A master list holds numbers joined by ":"; "120:135:150" gives 120.
int firstOf(const std::string& list) { return RowReader::splitInts(list, ":").front(); }

}  // namespace

UserEquipmentValue::UserEquipmentValue(const engine::ValueMap& row) : UserEquipmentValue(RowReader(row)) {}

UserEquipmentValue::UserEquipmentValue(const RowReader& read) {
    own_id_ = read.getInt("own_id");
    u_id_ = read.getInt("u_id");
    equipment_id_ = read.getInt("equipment_id");
    lv_ = read.getInt("lv");
    hp_ = read.getInt("hp");
    attack_ = read.getInt("attack");
    total_attack_ = read.getInt("total_attack");
    defense_ = read.getInt("defense");
    speed_ = read.getInt("speed");
    critical_ = read.getInt("critical");
    attack_cnt_ = read.getInt("attack_cnt");
    skill_gauge_use_ = read.getInt("skill_gauge_use");
    skill_gauge_heal_ = read.getInt("skill_gauge_heal");
    reflection_ = read.getInt("reflection");
    reflection_rate_ = read.getInt("reflection_rate");
    heal_ = read.getInt("heal");
    heal_rate_ = read.getInt("heal_rate");
    money_ = read.getInt("money");
    exp_ = read.getInt("exp");
    slot_card_id1_ = read.getInt("slot_card_id1");
    slot_card_id2_ = read.getInt("slot_card_id2");
    slot_card_id3_ = read.getInt("slot_card_id3");
    slot_card_id4_ = read.getInt("slot_card_id4");
    insert_date_ = read.getDate("insert_date");
    lock_flg_ = read.getBool("lock_flg");
    change_cnt_ = read.getInt("change_cnt");
    new_flag_ = read.getBool("new_flag");
}

void UserEquipmentValue::assignPlaceholder(const EquipmentMasterValue& master) {
    *this = UserEquipmentValue();
    // The reset has to come before these lines: it clears what an earlier row left in the fields
    // not set below, such as the owner, the slot cards and the lock.
    equipment_id_ = master.equipment_id();
    lv_ = 1;
    hp_ = firstOf(master.hp());
    attack_ = firstOf(master.attack());
    defense_ = firstOf(master.defense());
    speed_ = firstOf(master.speed());
    critical_ = firstOf(master.critical());
    attack_cnt_ = firstOf(master.attack_cnt());
    skill_gauge_use_ = firstOf(master.skill_gauge_use());
    skill_gauge_heal_ = firstOf(master.skill_gauge_heal());
    reflection_ = firstOf(master.reflection());
    reflection_rate_ = firstOf(master.reflection_rate());
    heal_ = firstOf(master.heal());
    heal_rate_ = firstOf(master.heal_rate());
    // Copied from the field, so it must stay after attack_ is set; any earlier it would take the 0
    // left by the reset.
    total_attack_ = attack_;
}
