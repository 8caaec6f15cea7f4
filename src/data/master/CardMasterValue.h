/*
 * Holds one row of the card table as plain values behind read-only getters. CardMaster stores it
 * through CardMasterValueEx, which inherits these constructors.
 */
#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// A skill card for equipment slots.
class CardMasterValue {
public:
    // Gives the row that stands in for a missing card, with 0 in every number.
    CardMasterValue() = default;
    explicit CardMasterValue(const engine::ValueMap& row);
    explicit CardMasterValue(const RowReader& read);
    virtual ~CardMasterValue() = default;
    // With the copies and the destructor declared, the class has no move operations, so moving a
    // row copies its strings.
    CardMasterValue(const CardMasterValue&) = default;
    CardMasterValue& operator=(const CardMasterValue&) = default;

    int card_id() const { return card_id_; }
    // The string getters return references into the row, so they must not be kept past the
    // emptying of the table.
    const std::string& name() const { return name_; }
    // This number, not card_id, goes into the picture's file name.
    int image_no() const { return image_no_; }
    // Also picks the card frame icon.
    int rarity() const { return rarity_; }
    int kind() const { return kind_; }
    const std::string& status_comment() const { return status_comment_; }
    const std::string& status_short_comment() const { return status_short_comment_; }
    const std::string& comment() const { return comment_; }
    int sell_money() const { return sell_money_; }
    int sell_ring() const { return sell_ring_; }
    int equipment_skill_id() const { return equipment_skill_id_; }

private:
    int card_id_ = 0;
    std::string name_;
    int image_no_ = 0;
    int rarity_ = 0;
    int kind_ = 0;
    std::string status_comment_;
    std::string status_short_comment_;
    std::string comment_;
    int sell_money_ = 0;
    int sell_ring_ = 0;
    int equipment_skill_id_ = 0;
};
