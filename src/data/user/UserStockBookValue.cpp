/*
 * Builds a book row; the caller names the id column, so differently keyed tables share this class.
 */
#include "data/user/UserStockBookValue.h"

#include "data/master/RowReader.h"

UserStockBookValue::UserStockBookValue(const engine::ValueMap& row, const char* idColumn)
    : ownId_(RowReader(row).getInt("own_id")),
      id_(RowReader(row).getInt(idColumn)),
      firstInsertDate_(RowReader(row).getDate("first_insert_date")) {}
