#pragma once

#include <string>

#include "data/user/BaseUserData1.h"
#include "data/user/UndoRecords.h"
#include "data/user/UserStatusValue.h"
#include "lib/BaseSingle.h"

// The user table "user_status", one record; loaded in user batch 3, never cached.
template <class V>
class UserStatusBase : public BaseUserData1<V> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRecord(row); }
    std::string getTableName() override { return "user_status"; }
};

// The main character's level, stats and action points, with the requests that spend and reset
// status points and set the degree.
class UserStatus : public UserStatusBase<UserStatusValueEx>, public BaseSingle<UserStatus> {
public:
    static constexpr const char* kStatusConfPath = "/user/status_conf.php";
    static constexpr const char* kStatusResetConfPath = "/user/status_reset_conf.php";
    static constexpr const char* kStatusDegreeConfPath = "/user/status_degree_conf.php";

    // The table, made on first use.
    static UserStatus* getInstance();

    // Spends status points on the three stats; nothing is sent, and true, when all are 0. The
    // record as it stands when the request goes out comes back if the request is given up, so
    // that what the status screen writes into it after sending is undone with it.
    bool statusConfRequest(int magic, int chant, int inte);
    bool statusResetConfRequest();
    // A degree id of 0 sends nothing and answers false.
    bool statusDegreeConfRequest(int degreeId);
    void callbackStatusConf(engine::ValueMap& reply);
    void callbackStatusResetConf(engine::ValueMap& reply);
    void callbackStatusDegreeConf(engine::ValueMap& reply);

    // The cost of raising a stat from its current value by one: 0 when no row of the status
    // point table covers the next value.
    int getUseStatusPt(int value) const;
    bool isStatusAdd(int value, int pointsLeft) const;

    // Written at once, without a request.
    void setEsotericID(int esotericId);
    void updateLocalActPt(int actpt, long time);

private:
    UndoRecords undo_;
};
