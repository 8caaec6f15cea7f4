#include "data/user/UserTutorialValue.h"

#include "data/master/RowReader.h"

UserTutorialValue::UserTutorialValue(const engine::ValueMap& row)
    : own_id(RowReader::readInt(row, "own_id")),
      main_step(RowReader::readInt(row, "main_step")),
      sub1_flags(RowReader::readInt(row, "sub1_flags")),
      sub2_flags(RowReader::readInt(row, "sub2_flags")) {}
