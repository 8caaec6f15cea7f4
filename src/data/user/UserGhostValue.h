#pragma once

#include <string>

#include "engine/Value.h"

// The ghost haunting one continent, a row of "user_ghost": a snapshot of another player, whose
// characters, avatars, equipment, party and status stay the texts the server sent. They fill
// the ghost's side of a battle and never the player's own tables.
class UserGhostValue {
public:
    UserGhostValue() = default;
    explicit UserGhostValue(const engine::ValueMap& row);
    virtual ~UserGhostValue() = default;
    UserGhostValue(const UserGhostValue&) = default;
    UserGhostValue& operator=(const UserGhostValue&) = default;

    int getOwnId() const { return ownId_; }
    // The player the ghost was taken from, and that player's name.
    int getOriginOwnId() const { return originOwnId_; }
    const std::string& getName() const { return name_; }
    // The haunted continent (the table's key) and stage.
    int getContinentId() const { return continentId_; }
    int getStageId() const { return stageId_; }
    int getLv() const { return lv_; }
    long getDate() const { return date_; }
    bool getViewFlg() const { return viewFlg_; }
    const std::string& getCharacterData() const { return characterData_; }
    const std::string& getAvatarData() const { return avatarData_; }
    const std::string& getEquipmentData() const { return equipmentData_; }
    const std::string& getPartyData() const { return partyData_; }
    const std::string& getStatusData() const { return statusData_; }
    int getRank() const { return rank_; }

private:
    int ownId_ = 0;
    int originOwnId_ = 0;
    std::string name_;
    int continentId_ = 0;
    int stageId_ = 0;
    int lv_ = 0;
    long date_ = 0;
    bool viewFlg_ = false;
    std::string characterData_;
    std::string avatarData_;
    std::string equipmentData_;
    std::string partyData_;
    std::string statusData_;
    int rank_ = 0;
};

// The record the table keeps; it adds nothing.
using UserGhostValueEx = UserGhostValue;
