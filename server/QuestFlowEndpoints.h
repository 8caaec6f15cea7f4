#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>

class AccountStore;
class TableFixtures;

// The quest map's endpoints that change the requesting account's rows:
// - "/quest/character_quest_insert.php" opens (state 1) the first quest of every character-quest
//   stage whose family the player owns a character of, unless the account has it already, and
//   answers the account's quests as "quest".
class QuestFlowEndpoints {
public:
    static constexpr const char* kCharacterQuestInsertPath = "/quest/character_quest_insert.php";

    QuestFlowEndpoints(AccountStore& accounts, const TableFixtures& tables);

    // The result JSON for the account of the uuid; nothing for other paths, or for a refusal
    // (its code then in `code`).
    std::optional<std::string> answer(const std::string& path, const rapidjson::Document& params,
                                      const std::string& uuid, int& code);

private:
    std::string insertCharacterQuests(int ownId);
    // {"<key>": {"1": row, ...}, ...} from the account's tables.
    std::string tables(int ownId, const std::vector<std::pair<std::string, std::string>>& keys);

    AccountStore& accounts_;
    const TableFixtures& tables_;
};
