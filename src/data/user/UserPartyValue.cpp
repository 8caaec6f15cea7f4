/*
 * Fills one party record from a row. Columns are numbered from 1 and the arrays from 0, which is
 * why the slot accessors subtract 1: slot 3 is ids_[2], read from "id3".
 */
#include "data/user/UserPartyValue.h"

#include "data/master/RowReader.h"

UserPartyValue::UserPartyValue(const engine::ValueMap& row) : UserPartyValue(RowReader(row)) {}

UserPartyValue::UserPartyValue(const RowReader& read) {
    own_id_ = read.getInt("own_id");
    party_id_ = read.getInt("party_id");
    ids_[0] = read.getInt("id1");
    ids_[1] = read.getInt("id2");
    ids_[2] = read.getInt("id3");
    ids_[3] = read.getInt("id4");
    ids_[4] = read.getInt("id5");
    themaSkillIds_[0] = read.getInt("thema_skill_id1");
    themaSkillIds_[1] = read.getInt("thema_skill_id2");
    themaSkillIds_[2] = read.getInt("thema_skill_id3");
}
