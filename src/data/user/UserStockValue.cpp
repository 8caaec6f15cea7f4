/*
 * Builds a stock row, with the id read from the column the caller names and the count taken
 * unchecked.
 */
#include "data/user/UserStockValue.h"

#include "data/master/RowReader.h"

UserStockValue::UserStockValue(const engine::ValueMap& row, const char* idColumn)
    : ownId_(RowReader(row).getInt("own_id")),
      id_(RowReader(row).getInt(idColumn)),
      num_(RowReader(row).getInt("num")),
      lastInsertDate_(RowReader(row).getDate("last_insert_date")) {}
