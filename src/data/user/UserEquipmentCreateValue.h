#pragma once

#include "engine/Value.h"

class RowReader;

// The blacksmith's making in progress, one row of "user_equipment_create".
class UserEquipmentCreateValue {
public:
    UserEquipmentCreateValue() = default;
    explicit UserEquipmentCreateValue(const engine::ValueMap& row);
    explicit UserEquipmentCreateValue(const RowReader& read);
    virtual ~UserEquipmentCreateValue() = default;
    UserEquipmentCreateValue(const UserEquipmentCreateValue&) = default;
    UserEquipmentCreateValue& operator=(const UserEquipmentCreateValue&) = default;

    int own_id() const { return own_id_; }
    // The equipment id being made; 0 when nothing is.
    int create_id() const { return create_id_; }
    // Unix seconds; -1 when unreadable. Once the clock reaches the end the piece can be collected.
    long start_date() const { return start_date_; }
    long end_date() const { return end_date_; }

private:
    int own_id_ = 0;
    int create_id_ = 0;
    long start_date_ = 0;
    long end_date_ = 0;
};
