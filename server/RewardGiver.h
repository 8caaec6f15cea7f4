#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

class AccountStore;
class CharacterRules;

// Gives rewards of every kind (the game's item strings "kind:id[:count]"; for gold, stones, rings
// and friend points the id is the amount) into the account's table of each kind: gold (0), stones
// (1), rings (3) and friend points (4) into the player record; characters (5) at level 1 with their
// master values; equipment (6) at its master's first values; materials (7), items (8) and cards
// (10) counted; avatars (9); degrees (11) owned. Event points (2) and books (12 to 14) are no table
// of an account here and are left out.
class RewardGiver {
public:
    RewardGiver(std::string dataDir, AccountStore& accounts, CharacterRules& characters);

    // What a giving changed: whether a balance moved, and the tables under their reply keys
    // ("character", "equipment", "avatar", "material", "item", "card", "degree").
    struct Given {
        bool balances = false;
        std::vector<std::pair<std::string, std::string>> tables;  // reply key, the account's table
    };
    Given give(int ownId, const std::vector<std::string>& rewards);
    // The reply's members of what changed (",\"game_money\":5000,\"item\":{...}"), each with its
    // leading comma: the balances ("game_money", "point", "ring_num", "friend_point") when one
    // moved, then the tables.
    std::string members(int ownId, const Given& given);
    // The tables a giving changed, as the game replaces them whole: "data" (the player record)
    // when a balance moved, then each table under its key. Set as the reply's "user_updates".
    void setUpdates(int ownId, const Given& given, rapidjson::Document& reply);

    static constexpr int kKindGold = 0;
    static constexpr int kKindStone = 1;
    static constexpr int kKindRing = 3;
    static constexpr int kKindFriendPoint = 4;
    static constexpr int kKindCharacter = 5;
    static constexpr int kKindEquipment = 6;
    static constexpr int kKindMaterial = 7;
    static constexpr int kKindItem = 8;
    static constexpr int kKindAvatar = 9;
    static constexpr int kKindCard = 10;
    static constexpr int kKindDegree = 11;

private:
    void loadMasters();
    // Adds counts to a stock table ("num" of the row whose column holds the id), new rows for new
    // things.
    void addStock(int ownId, const char* table, const char* idColumn, const std::map<long long, long long>& counts);
    void addEquipment(int ownId, const std::vector<long long>& equipmentIds);
    void addAvatars(int ownId, const std::vector<long long>& avatarIds);
    void addDegrees(int ownId, const std::vector<long long>& degreeIds);

    std::string dataDir_;
    AccountStore& accounts_;
    CharacterRules& characters_;
    std::once_flag loaded_;
    std::map<long long, std::map<std::string, long long>> equipment_;  // id -> first values
};
