#pragma once

#include "engine/Value.h"

class RowReader;

// One expedition of the player's, a row of "user_expedition"; a missing column reads 0.
class UserExpeditionValue {
public:
    UserExpeditionValue() = default;
    explicit UserExpeditionValue(const engine::ValueMap& row);
    explicit UserExpeditionValue(const RowReader& read);
    virtual ~UserExpeditionValue() = default;
    UserExpeditionValue(const UserExpeditionValue&) = default;
    UserExpeditionValue& operator=(const UserExpeditionValue&) = default;

    int getOwnId() const { return ownId_; }
    // The expedition's own id, the table's key.
    int getUId() const { return uId_; }
    // The expedition master's id and the party sent on it.
    int getExpeditionId() const { return expeditionId_; }
    int getPartyId() const { return partyId_; }
    // Whether its reward has been collected.
    int getGetFlg() const { return getFlg_; }
    // Start and end as the server sends them: plain integers, not date texts.
    int getStartTime() const { return startTime_; }
    int getEndTime() const { return endTime_; }

private:
    int ownId_ = 0;
    int uId_ = 0;
    int expeditionId_ = 0;
    int partyId_ = 0;
    int getFlg_ = 0;
    int startTime_ = 0;
    int endTime_ = 0;
};
