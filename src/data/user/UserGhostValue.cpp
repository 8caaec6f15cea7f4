#include "data/user/UserGhostValue.h"

#include "data/master/RowReader.h"

UserGhostValue::UserGhostValue(const engine::ValueMap& row) {
    const RowReader read(row);
    ownId_ = read.getInt("own_id");
    originOwnId_ = read.getInt("origin_own_id");
    name_ = read.getString("name");
    continentId_ = read.getInt("continent_id");
    stageId_ = read.getInt("stage_id");
    lv_ = read.getInt("lv");
    date_ = read.getDate("date");
    viewFlg_ = read.getBool("view_flg");
    characterData_ = read.getString("character_data");
    avatarData_ = read.getString("avatar_data");
    equipmentData_ = read.getString("equipment_data");
    partyData_ = read.getString("party_data");
    statusData_ = read.getString("status_data");
    rank_ = read.getInt("rank");
}
