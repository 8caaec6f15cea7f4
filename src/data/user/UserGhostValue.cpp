#include "data/user/UserGhostValue.h"

#include "data/master/RowReader.h"

UserGhostValue::UserGhostValue(const engine::ValueMap& row)
    : ownId_(RowReader::readInt(row, "own_id")),
      originOwnId_(RowReader::readInt(row, "origin_own_id")),
      name_(RowReader::readString(row, "name")),
      continentId_(RowReader::readInt(row, "continent_id")),
      stageId_(RowReader::readInt(row, "stage_id")),
      lv_(RowReader::readInt(row, "lv")),
      date_(RowReader::readDate(row, "date")),
      viewFlg_(RowReader::readFlag(row, "view_flg")),
      characterData_(RowReader::readString(row, "character_data")),
      avatarData_(RowReader::readString(row, "avatar_data")),
      equipmentData_(RowReader::readString(row, "equipment_data")),
      partyData_(RowReader::readString(row, "party_data")),
      statusData_(RowReader::readString(row, "status_data")),
      rank_(RowReader::readInt(row, "rank")) {}
