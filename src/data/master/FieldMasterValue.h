/*
 * Holds one field background row, filled at construction and afterwards read through getters;
 * there are no setters, so a change of content means assigning a whole row.
 */
#pragma once

#include "engine/Value.h"

class RowReader;

// A scrolling field background.
class FieldMasterValue {
public:
    FieldMasterValue() = default;
    explicit FieldMasterValue(const engine::ValueMap& row);
    explicit FieldMasterValue(const RowReader& read);
    virtual ~FieldMasterValue() = default;
    FieldMasterValue(const FieldMasterValue&) = default;
    FieldMasterValue& operator=(const FieldMasterValue&) = default;

    int field_id() const { return field_id_; }
    int image_id() const { return image_id_; }
    int scroll_speed() const { return scroll_speed_; }
    int bg_action() const { return bg_action_; }
    // How the scaffolds move, 1 to 3.
    int scaffold_action() const { return scaffold_action_; }

private:
    // The zeros are what a default-constructed row reports, so field_id 0 reads as an empty row.
    int field_id_ = 0;
    int image_id_ = 0;
    int scroll_speed_ = 0;
    int bg_action_ = 0;
    int scaffold_action_ = 0;
};
