/*
 * Holds one material row: its texts, rarity, kind and selling prices. The constructors fill it and
 * the getters read it, the string ones by reference into the row.
 */
#pragma once

#include <string>

#include "engine/Value.h"

// A forward declaration is enough, as the reader is named here just by reference.
class RowReader;

// A material for synthesis, evolution and crafting.
class MaterialMasterValue {
public:
    MaterialMasterValue() = default;
    explicit MaterialMasterValue(const engine::ValueMap& row);
    explicit MaterialMasterValue(const RowReader& read);
    virtual ~MaterialMasterValue() = default;
    MaterialMasterValue(const MaterialMasterValue&) = default;
    MaterialMasterValue& operator=(const MaterialMasterValue&) = default;

    int material_id() const { return material_id_; }
    int rarity() const { return rarity_; }
    int kind() const { return kind_; }
    const std::string& name() const { return name_; }
    const std::string& profile() const { return profile_; }
    const std::string& story() const { return story_; }
    // Paid for selling one.
    int sell_money() const { return sell_money_; }
    int sell_ring() const { return sell_ring_; }

private:
    // Must stay 0 in a default row: MaterialMaster::getImagePath takes a row with id 0 as a
    // missing material.
    int material_id_ = 0;
    int rarity_ = 0;
    int kind_ = 0;
    std::string name_;
    std::string profile_;
    std::string story_;
    int sell_money_ = 0;
    int sell_ring_ = 0;
};
