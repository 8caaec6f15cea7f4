#include "data/user/UserStockValue.h"

#include "data/master/RowReader.h"

UserStockValue::UserStockValue(const engine::ValueMap& row, const char* idColumn)
    : ownId_(RowReader::readInt(row, "own_id")),
      id_(RowReader::readInt(row, idColumn)),
      num_(RowReader::readInt(row, "num")),
      lastInsertDate_(RowReader::readDate(row, "last_insert_date")) {}
