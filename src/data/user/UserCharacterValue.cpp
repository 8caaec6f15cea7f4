#include "data/user/UserCharacterValue.h"

#include "data/master/RowReader.h"

UserCharacterValue::UserCharacterValue(const engine::ValueMap& row) : UserCharacterValue(RowReader(row)) {}

UserCharacterValue::UserCharacterValue(const RowReader& read) {
    own_id_ = read.getInt("own_id");
    u_id_ = read.getInt("u_id");
    character_id_ = read.getInt("character_id");
    insert_date_ = read.getDate("insert_date");
    lock_flg_ = read.getBool("lock_flg");
    lv_ = read.getInt("lv");
    exp_ = read.getInt("exp");
    skill_lv_ = read.getInt("skill_lv");
    skill_exp_ = read.getInt("skill_exp");
    element_lv_ = read.getInt("element_lv");
    hp_ = read.getInt("hp");
    attack_ = read.getInt("attack");
    defense_ = read.getInt("defense");
    speed_ = read.getInt("speed");
    limit_num_ = read.getInt("limit_num");
    total_hp_ = read.getInt("total_hp");
    total_attack_ = read.getInt("total_attack");
    total_defense_ = read.getInt("total_defense");
    total_speed_ = read.getInt("total_speed");
    equipment_id_ = read.getInt("equipment_id");
    evolution_character_id_ = read.getInt("evolution_character_id");
    evolution_stage_id_ = read.getInt("evolution_stage_id");
    new_flag_ = read.getBool("new_flag");
}

void UserCharacterValue::assignPlaceholder(int characterId, int hp, int attack, int defense, int speed) {
    *this = UserCharacterValue();
    u_id_ = -characterId;
    character_id_ = characterId;
    lv_ = 1;
    skill_lv_ = 1;
    element_lv_ = 1;
    hp_ = total_hp_ = hp;
    attack_ = total_attack_ = attack;
    defense_ = total_defense_ = defense;
    speed_ = total_speed_ = speed;
}

void UserCharacterValue::addStatus(int hp, int attack, int defense, int speed, bool toBase) {
    total_hp_ += hp;
    total_attack_ += attack;
    total_defense_ += defense;
    total_speed_ += speed;
    if (!toBase) return;
    hp_ += hp;
    attack_ += attack;
    defense_ += defense;
    speed_ += speed;
}
