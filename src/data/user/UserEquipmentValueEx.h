#pragma once

#include "data/user/UserEquipmentValue.h"

class EquipmentMasterValueEx;

// A piece of equipment with what selling it gives.
class UserEquipmentValueEx : public UserEquipmentValue {
public:
    using UserEquipmentValue::UserEquipmentValue;

    // Becomes a placeholder of the master's piece, which the player does not own.
    void assignWithMasterData(const EquipmentMasterValueEx& master);
    // (master "sell_money" + "lv" + master "hide_lv") squared.
    int getSellMoney() const;
    // The rings a sale gives: 1 for a master rarity of 3, else 0.
    int getRing() const;
};
