#pragma once

#include "data/user/BaseUserData2.h"
#include "data/user/UserEventValueEx.h"
#include "lib/BaseSingle.h"

// The user table "user_event", rows by "event_id"; loaded in user batch 2, never cached.
template <class V>
class UserEventBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "event_id"); }
    void setValueData(const RowReader& row) override { this->fileRow(row, "event_id"); }
    std::string getTableName() override { return "user_event"; }
};

// The player's standing in each event; the event screens and the event quest result refresh it.
class UserEvent : public UserEventBase<UserEventValueEx>, public BaseSingle<UserEvent> {};
