#pragma once

#include "engine/Value.h"

class RowReader;

class EquipmentMasterValue;

// One piece of equipment the player owns, one row of "user_equipment": its level, status values,
// card slots and lock. The same shape carries other players' pieces and placeholders of pieces
// the player does not own.
class UserEquipmentValue {
public:
    UserEquipmentValue() = default;
    explicit UserEquipmentValue(const engine::ValueMap& row);
    explicit UserEquipmentValue(const RowReader& read);
    virtual ~UserEquipmentValue() = default;
    UserEquipmentValue(const UserEquipmentValue&) = default;
    UserEquipmentValue& operator=(const UserEquipmentValue&) = default;

    // The owning player.
    int own_id() const { return own_id_; }
    int u_id() const { return u_id_; }
    int equipment_id() const { return equipment_id_; }
    int lv() const { return lv_; }
    // The piece's status values.
    int hp() const { return hp_; }
    int attack() const { return attack_; }
    int total_attack() const { return total_attack_; }
    int defense() const { return defense_; }
    int speed() const { return speed_; }
    int critical() const { return critical_; }
    int attack_cnt() const { return attack_cnt_; }
    int skill_gauge_use() const { return skill_gauge_use_; }
    int skill_gauge_heal() const { return skill_gauge_heal_; }
    int reflection() const { return reflection_; }
    int reflection_rate() const { return reflection_rate_; }
    int heal() const { return heal_; }
    int heal_rate() const { return heal_rate_; }
    // Values the server keeps with the piece.
    int money() const { return money_; }
    int exp() const { return exp_; }
    // The card set into each of the four slots; 0 for an empty slot.
    int slot_card_id1() const { return slot_card_id1_; }
    int slot_card_id2() const { return slot_card_id2_; }
    int slot_card_id3() const { return slot_card_id3_; }
    int slot_card_id4() const { return slot_card_id4_; }
    // Unix seconds; -1 when unreadable.
    long insert_date() const { return insert_date_; }
    bool lock_flg() const { return lock_flg_; }
    // Status changes made.
    int change_cnt() const { return change_cnt_; }
    // Not seen by the player yet.
    bool new_flag() const { return new_flag_; }

    // The new-mark and equip replies clear the mark on the device.
    void setNewFlag(bool isNew) { new_flag_ = isNew; }

protected:
    // A piece of the master the player does not own: level 1 and the first entry of each of the
    // master's status lists ("total_attack" as "attack"); everything else 0.
    void assignPlaceholder(const EquipmentMasterValue& master);

private:
    int own_id_ = 0;
    int u_id_ = 0;
    int equipment_id_ = 0;
    int lv_ = 0;
    int hp_ = 0;
    int attack_ = 0;
    int total_attack_ = 0;
    int defense_ = 0;
    int speed_ = 0;
    int critical_ = 0;
    int attack_cnt_ = 0;
    int skill_gauge_use_ = 0;
    int skill_gauge_heal_ = 0;
    int reflection_ = 0;
    int reflection_rate_ = 0;
    int heal_ = 0;
    int heal_rate_ = 0;
    int money_ = 0;
    int exp_ = 0;
    int slot_card_id1_ = 0;
    int slot_card_id2_ = 0;
    int slot_card_id3_ = 0;
    int slot_card_id4_ = 0;
    long insert_date_ = 0;
    bool lock_flg_ = false;
    int change_cnt_ = 0;
    bool new_flag_ = false;
};
