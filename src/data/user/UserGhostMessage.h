#pragma once

#include <string>

#include "data/user/BaseUserData2.h"
#include "data/user/UserGhostMessageValueEx.h"
#include "lib/BaseSingle.h"

// The user table "user_ghost_message", rows by "u_id". It is not part of the start-up load: the
// quest state fills it from the "message" of its ghost-data reply.
template <class V>
class UserGhostMessageBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "u_id"); }
    std::string getTableName() override { return "user_ghost_message"; }
};

// The ghost messages not shown yet.
class UserGhostMessage : public UserGhostMessageBase<UserGhostMessageValueEx>, public BaseSingle<UserGhostMessage> {
public:

    // Takes a shown message out on the device alone (the quest state tells the server itself);
    // nothing happens for an id the table lacks.
    void eraseValue(int uId) { delValue(uId); }
};
