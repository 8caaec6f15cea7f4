#pragma once

#include "engine/Value.h"

// One row of a stock kind's collection book: an id the player has ever held, and since when.
class UserStockBookValue {
public:
    UserStockBookValue() = default;
    UserStockBookValue(const engine::ValueMap& row, const char* idColumn);
    virtual ~UserStockBookValue() = default;
    UserStockBookValue(const UserStockBookValue&) = default;
    UserStockBookValue& operator=(const UserStockBookValue&) = default;

    int getOwnId() const { return ownId_; }
    int getId() const { return id_; }
    long getFirstInsertDate() const { return firstInsertDate_; }

private:
    int ownId_ = 0;
    int id_ = 0;
    long firstInsertDate_ = 0;
};
