#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

class AccountStore;
class RouteTable;
class TableFixtures;

// The quest map's endpoints that change the requesting account's rows:
// - "/quest/character_quest_insert.php" opens (state 1) the first quest of every character-quest
//   stage whose family the player owns a character of, unless the account has it already, and
//   answers the account's quests as "quest".
class QuestFlowEndpoints {
public:
    static constexpr const char* kCharacterQuestInsertPath = "/quest/character_quest_insert.php";

    QuestFlowEndpoints(AccountStore& accounts, const TableFixtures& tables);

    void addRoutes(RouteTable& routes);

private:
    std::string insertCharacterQuests(int ownId);
    // {"<key>": {"1": row, ...}, ...} from the account's tables.
    std::string tables(int ownId, const std::vector<std::pair<std::string, std::string>>& keys);

    AccountStore& accounts_;
    const TableFixtures& tables_;
};
