#pragma once

#include "engine/Value.h"

class RowReader;

// One character the player owns, one row of "user_character": its levels, status values, the
// piece it wears and the evolution it is in. The same shape carries other players' characters
// (friends, supports) and placeholders of characters the player does not own.
class UserCharacterValue {
public:
    UserCharacterValue() = default;
    explicit UserCharacterValue(const engine::ValueMap& row);
    explicit UserCharacterValue(const RowReader& read);
    virtual ~UserCharacterValue() = default;
    UserCharacterValue(const UserCharacterValue&) = default;
    UserCharacterValue& operator=(const UserCharacterValue&) = default;

    // The owning player.
    int own_id() const { return own_id_; }
    int u_id() const { return u_id_; }
    int character_id() const { return character_id_; }
    // Unix seconds; -1 when unreadable.
    long insert_date() const { return insert_date_; }
    // Locked by the player: the sell and material lists leave it out.
    bool lock_flg() const { return lock_flg_; }
    int lv() const { return lv_; }
    int exp() const { return exp_; }
    int skill_lv() const { return skill_lv_; }
    int skill_exp() const { return skill_exp_; }
    int element_lv() const { return element_lv_; }
    // The base status values.
    int hp() const { return hp_; }
    int attack() const { return attack_; }
    int defense() const { return defense_; }
    int speed() const { return speed_; }
    // Synthesis can raise it while it is below 4.
    int limit_num() const { return limit_num_; }
    // The total status values, as the server computes them.
    int total_hp() const { return total_hp_; }
    int total_attack() const { return total_attack_; }
    int total_defense() const { return total_defense_; }
    int total_speed() const { return total_speed_; }
    // The u_id of the worn piece of equipment; 0 for none.
    int equipment_id() const { return equipment_id_; }
    // The evolution in progress: what it leads to, and its stage (0 when none runs).
    int evolution_character_id() const { return evolution_character_id_; }
    int evolution_stage_id() const { return evolution_stage_id_; }
    // Not seen by the player yet.
    bool new_flag() const { return new_flag_; }

    // The new-mark reply clears the mark on the device.
    void setNewFlag(bool isNew) { new_flag_ = isNew; }
    // Adds to the total status values, and to the base values as well when toBase: what a
    // party's theme skills give a member.
    void addStatus(int hp, int attack, int defense, int speed, bool toBase);

protected:
    // A character the player does not own, at its first level, with the given status values as
    // both base and total values.
    void assignPlaceholder(int characterId, int hp, int attack, int defense, int speed);

private:
    int own_id_ = 0;
    int u_id_ = 0;
    int character_id_ = 0;
    long insert_date_ = 0;
    bool lock_flg_ = false;
    int lv_ = 0;
    int exp_ = 0;
    int skill_lv_ = 0;
    int skill_exp_ = 0;
    int element_lv_ = 0;
    int hp_ = 0;
    int attack_ = 0;
    int defense_ = 0;
    int speed_ = 0;
    int limit_num_ = 0;
    int total_hp_ = 0;
    int total_attack_ = 0;
    int total_defense_ = 0;
    int total_speed_ = 0;
    int equipment_id_ = 0;
    int evolution_character_id_ = 0;
    int evolution_stage_id_ = 0;
    bool new_flag_ = false;
};
