#include "data/user/UserGhostMessageValue.h"

#include "data/master/RowReader.h"

UserGhostMessageValue::UserGhostMessageValue(const engine::ValueMap& row)
    : ownId_(RowReader::readInt(row, "own_id")),
      uId_(RowReader::readInt(row, "u_id")),
      type_(RowReader::readInt(row, "type")),
      message_(RowReader::readString(row, "message")),
      itemFormat_(RowReader::readString(row, "item_format")) {}
