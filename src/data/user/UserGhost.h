#pragma once

#include <string>

#include "data/user/BaseUserData2.h"
#include "data/user/UserGhostValue.h"
#include "lib/BaseSingle.h"

// The user table "user_ghost", rows by "continent_id"; loaded in user batch 5, never cached.
template <class V>
class UserGhostBase : public BaseUserData2<V, int> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRow(row, "continent_id"); }
    std::string getTableName() override { return "user_ghost"; }
};

// The ghosts on the player's quest map, one per continent. The quest state refreshes them from
// the "data" of its ghost-data reply.
class UserGhost : public UserGhostBase<UserGhostValueEx>, public BaseSingle<UserGhost> {
public:

    // A copy of the ghost of the stage's continent when it sits on that very stage; otherwise a
    // copy of the row of key 0 (the default row unless a row has continent 0). Callers test its
    // fields.
    UserGhostValueEx isPosession(int stageId) const;
};
