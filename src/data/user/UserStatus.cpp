/*
 * Sends the requests that change the main character's status and files the record each reply
 * brings back. Spending points goes through undo_, which is given a way to restore the earlier
 * record; reset and degree requests are posted directly and change nothing locally until their
 * reply arrives. The small setters at the end write straight into the loaded record.
 */
#include "data/user/UserStatus.h"

#include "data/ini/UserStatusPointTableIni.h"
#include "data/master/RowReader.h"
#include "data/user/UserData.h"
#include "data/user/UserItem.h"

UserStatus* UserStatus::getInstance() {
    if (!_instance) createInstance();
    return _instance;
}

bool UserStatus::statusConfRequest(int magic, int chant, int inte) {
    if (magic == 0 && chant == 0 && inte == 0) return true;
    UndoRecords::Replay replay;
    if (const UserStatusValueEx* record = getValue()) {
        // The record is copied by value before the request is posted, so later local writes don't
        // reach the copy. The replay looks the record up again instead of keeping a pointer, and
        // puts back every field, not just the three stats. With no record loaded, the replay stays
        // empty and the request still goes out.
        replay = [this, before = *record] {
            if (UserStatusValueEx* now = getValue()) *now = before;
        };
    }
    engine::ValueMap params{{"magic", engine::Value(magic)}, {"chant", engine::Value(chant)},
                            {"inte", engine::Value(inte)}};
    return undo_.post(kStatusConfPath, params, std::move(replay),
                      [this](engine::ValueMap& reply) { callbackStatusConf(reply); });
}

void UserStatus::callbackStatusConf(engine::ValueMap& reply) {
    // Only a record replaces the record: anything else under the key leaves it alone.
    if (RowReader(reply).getMap("status")) setValue(reply, "status");
}

bool UserStatus::statusResetConfRequest() {
    return HttpClientEx::getInstance()->sendPost(
        kStatusResetConfPath, engine::ValueMap(),
        whileAlive([this](engine::ValueMap& reply) { callbackStatusResetConf(reply); }));
}

// A reset reply touches three tables: the status record, the items and the player's point balance,
// each read from its own key.
void UserStatus::callbackStatusResetConf(engine::ValueMap& reply) {
    setValue(reply, "status");
    UserItem::getInstance()->setValue(reply, "item");
    UserData::getInstance()->setRealMoneyPoint(reply, "point");
}

bool UserStatus::statusDegreeConfRequest(int degreeId) {
    if (degreeId == 0) return false;
    engine::ValueMap params{{"degree_id", engine::Value(degreeId)}};
    return HttpClientEx::getInstance()->sendPost(
        kStatusDegreeConfPath, params,
        whileAlive([this](engine::ValueMap& reply) { callbackStatusDegreeConf(reply); }));
}

void UserStatus::callbackStatusDegreeConf(engine::ValueMap& reply) { setValue(reply, "status"); }

int UserStatus::getUseStatusPt(int value) const {
    if (!UserStatusPointTableIni::_instance) UserStatusPointTableIni::createInstance();
    // The table is asked for the value being reached, not the current one: raising a stat from 10
    // to 11 looks up 11.
    return UserStatusPointTableIni::_instance->getUsePoint(value + 1);
}

bool UserStatus::isStatusAdd(int value, int pointsLeft) const {
    const int cost = getUseStatusPt(value);
    // A cost of 0 means there is no next value, not a free step, so it must be ruled out before
    // the comparison. A cost of 3 passes with 3 points left and fails with 2.
    return cost != 0 && cost <= pointsLeft;
}

void UserStatus::setEsotericID(int esotericId) {
    // Does nothing while no record is loaded.
    if (UserStatusValueEx* record = getValue()) record->setEsotericId(esotericId);
}

void UserStatus::updateLocalActPt(int actpt, long time) {
    if (UserStatusValueEx* record = getValue()) record->setActpt(actpt, time);
}
