#pragma once

#include <string>

#include "data/user/BaseUserData1.h"
#include "data/user/UserDataValueEx.h"
#include "lib/BaseSingle.h"

// The user table "user_data", one record; loaded in user batch 2, never cached.
template <class V>
class UserDataBase : public BaseUserData1<V> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRecord(row); }
    std::string getTableName() override { return "user_data"; }
};

// The player's account record: the balances that replies set, the box limits checked before a
// quest, the VIP rank of the month and the active party.
class UserData : public UserDataBase<UserDataValueEx>, public BaseSingle<UserData> {
public:
    static constexpr const char* kPartyIdPath = "/user/update_user_data_party_id.php";
    // Fixed box sizes; the character box is the record's "character_max".
    static constexpr int kEquipmentMax = 500;
    static constexpr int kAvatarMax = 500;

    // The table, made on first use.
    static UserData* getInstance();

    // Each copies the reply's integer under the key into its field; a reply without the key,
    // or a table not loaded yet, changes nothing.
    void setGameMoney(const engine::ValueMap& reply, const std::string& key);
    void setFriendPoint(const engine::ValueMap& reply, const std::string& key);
    void setRing(const engine::ValueMap& reply, const std::string& key);
    void setRealMoneyPoint(const engine::ValueMap& reply, const std::string& key);
    void setCharacterMax(const engine::ValueMap& reply, const std::string& key);
    void setItemMax(const engine::ValueMap& reply, const std::string& key);

    int getVipRank() const;
    // Room for one more character, equipment piece or avatar.
    bool checkCharacterGet() const;
    bool checkEquipmentGet() const;
    bool checkAvatarGet() const;
    bool isDebugUser() const;

    // Selects the active party; the record changes only with the reply's "party_id".
    bool setPartyIdRequest(int partyId);
    void callbackPartyId(engine::ValueMap& reply);
};
