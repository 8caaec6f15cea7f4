/*
 * Holds the main character's status as plain numbers, filled from a server row and then read
 * through getters. Only a few fields can be changed on the device: the esoteric id, the action
 * points with their date, and the stats with the points left. The rest change only when a whole
 * record is assigned over this one, as the undo in UserStatus::statusConfRequest does.
 */
#pragma once

#include "engine/Value.h"

// A forward declaration is enough here, because the reader is only taken by reference.
class RowReader;

// The main character's status, one row of "user_status".
class UserStatusValue {
public:
    UserStatusValue() = default;
    explicit UserStatusValue(const engine::ValueMap& row);
    explicit UserStatusValue(const RowReader& read);
    virtual ~UserStatusValue() = default;
    // Copies must stay complete and independent: UserStatus keeps one as the state to go back to
    // when a request is given up.
    UserStatusValue(const UserStatusValue&) = default;
    UserStatusValue& operator=(const UserStatusValue&) = default;

    // columns
    int getOwnId() const { return ownId_; }
    int getActpt() const { return actpt_; }
    int getActptMax() const { return actptMax_; }
    long getActptRecDate() const { return actptRecDate_; }
    int getActptOver() const { return actptOver_; }
    int getLv() const { return lv_; }
    int getExp() const { return exp_; }
    int getMagic() const { return magic_; }
    int getChant() const { return chant_; }
    int getInte() const { return inte_; }
    // Status points not spent yet, and spent.
    int getStatusPt() const { return statusPt_; }
    int getUseStatusPt() const { return useStatusPt_; }
    int getPartyCost() const { return partyCost_; }
    int getEsotericId() const { return esotericId_; }
    int getDegreeId() const { return degreeId_; }
    int getFriendMax() const { return friendMax_; }
    int getGuestUId1() const { return guestUId1_; }
    int getGuestUId2() const { return guestUId2_; }
    int getGuestUId3() const { return guestUId3_; }

    // what the device writes between replies
    void setEsotericId(int value) { esotericId_ = value; }
    // Takes the points and their date in one call, so a caller can't change one and forget the
    // other. The maximum and actptOver_ are left as they were.
    void setActpt(int actpt, long recDate) {
        actpt_ = actpt;
        actptRecDate_ = recDate;
    }
    // The status screen's stats and the points it left.
    void setStatusPoints(int magic, int chant, int inte, int statusPt) {
        // The values are stored as given; working out the points left is the caller's task, and
        // useStatusPt_ is not touched.
        magic_ = magic;
        chant_ = chant;
        inte_ = inte;
        statusPt_ = statusPt;
    }

private:
    // The zeros are what a default-constructed record answers.
    int ownId_ = 0;
    int actpt_ = 0;
    int actptMax_ = 0;
    long actptRecDate_ = 0;
    int actptOver_ = 0;
    int lv_ = 0;
    int exp_ = 0;
    int magic_ = 0;
    int chant_ = 0;
    int inte_ = 0;
    int statusPt_ = 0;
    int useStatusPt_ = 0;
    int partyCost_ = 0;
    int esotericId_ = 0;
    int degreeId_ = 0;
    int friendMax_ = 0;
    int guestUId1_ = 0;
    int guestUId2_ = 0;
    int guestUId3_ = 0;
};

// The record the table keeps; it adds nothing yet.
using UserStatusValueEx = UserStatusValue;
