/*
 * Holds one item row with its texts, filled at construction and read through getters. The string
 * getters return references into the row, so they must not outlive it.
 */
#pragma once

#include <string>

#include "engine/Value.h"

class RowReader;

// An item (a ticket, a consumable).
class ItemMasterValue {
public:
    ItemMasterValue() = default;
    explicit ItemMasterValue(const engine::ValueMap& row);
    explicit ItemMasterValue(const RowReader& read);
    virtual ~ItemMasterValue() = default;
    // Declaring the copies leaves the class without implicit moves, so even a temporary row has
    // its strings copied.
    ItemMasterValue(const ItemMasterValue&) = default;
    ItemMasterValue& operator=(const ItemMasterValue&) = default;

    int item_id() const { return item_id_; }
    const std::string& name() const { return name_; }
    int kind() const { return kind_; }
    const std::string& profile() const { return profile_; }
    const std::string& story() const { return story_; }

private:
    int item_id_ = 0;
    std::string name_;
    int kind_ = 0;
    std::string profile_;
    std::string story_;
};
