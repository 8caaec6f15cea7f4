#include "data/user/UserStockBookValue.h"

#include "data/master/RowReader.h"

UserStockBookValue::UserStockBookValue(const engine::ValueMap& row, const char* idColumn)
    : ownId_(RowReader::readInt(row, "own_id")),
      id_(RowReader::readInt(row, idColumn)),
      firstInsertDate_(RowReader::readDate(row, "first_insert_date")) {}
