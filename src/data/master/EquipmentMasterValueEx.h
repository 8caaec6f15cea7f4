#pragma once

#include <string>

#include "data/master/EquipmentMasterValue.h"

// An equipment row with the highest value of its main status lists, and the questions the
// blacksmith and the character animations ask of one piece.
class EquipmentMasterValueEx : public EquipmentMasterValue {
public:
    EquipmentMasterValueEx() = default;
    explicit EquipmentMasterValueEx(const engine::ValueMap& row);
    explicit EquipmentMasterValueEx(const RowReader& read);

    // The last entry of each list; 0 for an empty list.
    int getHpMax() const { return hpMax_; }
    int getAttackMax() const { return attackMax_; }
    int getDefenseMax() const { return defenseMax_; }
    int getSpeedMax() const { return speedMax_; }
    int getCriticalMax() const { return criticalMax_; }

    // The weapon picture that character animations show.
    std::string getFlashReplaceImagePath() const;
    // Whether the player holds everything the recipe consumes: a piece of each equipment id and
    // each material's amount (fewer amounts than material ids never pass). Gold and time are not
    // part of it.
    bool isCreate() const;

private:
    int hpMax_ = 0;
    int attackMax_ = 0;
    int defenseMax_ = 0;
    int speedMax_ = 0;
    int criticalMax_ = 0;
};
