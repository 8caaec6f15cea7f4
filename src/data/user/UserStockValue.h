#pragma once

#include "engine/Value.h"

// One row of a stackable stock table (cards, items, materials): how many of one id the player
// holds and when the last one came. The id column is the table's own ("card_id", ...).
class UserStockValue {
public:
    UserStockValue() = default;
    UserStockValue(const engine::ValueMap& row, const char* idColumn);
    virtual ~UserStockValue() = default;
    UserStockValue(const UserStockValue&) = default;
    UserStockValue& operator=(const UserStockValue&) = default;

    int getOwnId() const { return ownId_; }
    int getId() const { return id_; }
    int getNum() const { return num_; }
    long getLastInsertDate() const { return lastInsertDate_; }

    // A sale or a use changes the count before the reply; a stack entry shows a part of it.
    void setNum(int num) { num_ = num; }
    void setLastInsertDate(long date) { lastInsertDate_ = date; }

private:
    int ownId_ = 0;
    int id_ = 0;
    int num_ = 0;
    long lastInsertDate_ = 0;
};
