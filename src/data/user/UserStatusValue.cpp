/*
 * Reads a "user_status" row into the record, covering each of its fields, so no default survives
 * from the class. A new column needs its field, its getter and a read here.
 */
#include "data/user/UserStatusValue.h"

#include "data/master/RowReader.h"

UserStatusValue::UserStatusValue(const engine::ValueMap& row) : UserStatusValue(RowReader(row)) {}

UserStatusValue::UserStatusValue(const RowReader& read) {
    ownId_ = read.getInt("own_id");
    actpt_ = read.getInt("actpt");
    actptMax_ = read.getInt("actpt_max");
    // Read with getDate rather than getInt, since the field is a time held in a long.
    actptRecDate_ = read.getDate("actpt_rec_date");
    actptOver_ = read.getInt("actpt_over");
    lv_ = read.getInt("lv");
    exp_ = read.getInt("exp");
    magic_ = read.getInt("magic");
    chant_ = read.getInt("chant");
    inte_ = read.getInt("inte");
    statusPt_ = read.getInt("status_pt");
    useStatusPt_ = read.getInt("use_status_pt");
    partyCost_ = read.getInt("party_cost");
    esotericId_ = read.getInt("esoteric_id");
    degreeId_ = read.getInt("degree_id");
    friendMax_ = read.getInt("friend_max");
    guestUId1_ = read.getInt("guest_u_id1");
    guestUId2_ = read.getInt("guest_u_id2");
    guestUId3_ = read.getInt("guest_u_id3");
}
