#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// One avatar part: its set (also the folder of its pictures), slot, bonuses, skill and sell values.
class AvatarMasterValue {
public:
    AvatarMasterValue() = default;
    explicit AvatarMasterValue(const engine::ValueMap& row);
    explicit AvatarMasterValue(const RowReader& read);
    virtual ~AvatarMasterValue() = default;
    AvatarMasterValue(const AvatarMasterValue&) = default;
    AvatarMasterValue& operator=(const AvatarMasterValue&) = default;

    int avatar_id() const { return avatar_id_; }
    int set_id() const { return set_id_; }
    // PHPDefine::AvatarKind: 0 weapon, 1 head, 2 body, 3 other (accessory).
    int kind() const { return kind_; }
    // The accessory's variant: 0 plain, 1 "acc_d", 2 "acc_u".
    int acc_kind() const { return acc_kind_; }
    int rarity() const { return rarity_; }
    const std::string& name() const { return name_; }
    const std::string& set_name() const { return set_name_; }
    int magic() const { return magic_; }
    int chant() const { return chant_; }
    int inte() const { return inte_; }
    // 0 for none.
    int avatar_skill_id() const { return avatar_skill_id_; }
    const std::string& story() const { return story_; }
    int sell_money() const { return sell_money_; }
    int ring_num() const { return ring_num_; }

private:
    int avatar_id_ = 0;
    int set_id_ = 0;
    int kind_ = 0;
    int acc_kind_ = 0;
    int rarity_ = 0;
    std::string name_;
    std::string set_name_;
    int magic_ = 0;
    int chant_ = 0;
    int inte_ = 0;
    int avatar_skill_id_ = 0;
    std::string story_;
    int sell_money_ = 0;
    int ring_num_ = 0;
};
