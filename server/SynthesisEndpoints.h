#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Answer.h"

class AccountStore;
class ApiRequest;
class CharacterRules;
class RouteTable;

// Synthesis and element synthesis, decided from the requesting account's rows by the rule tables
// the game predicts them with:
// - "/item_data/character/synthesis_conf.php" {"base_id", "list": up to eight material u_ids
//   joined by ","}: the base gains each material's experience and skill experience (the synthesis
//   tables, their boosts and the open skill campaigns), the limit breaks of materials of its line,
//   and the levels its experience and skill tables give (never past its top level or skill level
//   5); the materials leave "user_character"; the cost (2.5 x level x materials x the rarity's
//   expense squared) leaves "user_data" "game_money" and the materials' rings join "ring_num".
//   Answers {"data": the base's row, "game_money", "ring_num", "status", "fever_flg": 0}.
// - "/item_data/character/element_synthesis_conf.php" {"base_id", "material_id": a character's
//   u_id}: one element level more (to at most 4) for the material character and materials the
//   element table names for the base's element and element level, and the gold of its rarity at
//   the next level. Answers {"character": the base's row, "material": the material's row,
//   "game_money", "status"}.
// Materials the account does not own, the base among them, a locked one or one in a party or
// away, too little money or materials, and a base at its last element level are refused and change
// nothing. The local server rolls no great success.
class SynthesisEndpoints {
public:
    static constexpr const char* kSynthesisPath = "/item_data/character/synthesis_conf.php";
    static constexpr const char* kElementPath = "/item_data/character/element_synthesis_conf.php";
    static constexpr size_t kMaterialsMax = 8;
    static constexpr long long kLimitMax = 4;
    static constexpr long long kSkillLevelMax = 5;
    static constexpr long long kElementLevelMax = 4;

    SynthesisEndpoints(std::string dataDir, AccountStore& accounts, CharacterRules& characters);

    void addRoutes(RouteTable& routes);

private:
    struct Campaign {
        long long start = 0;
        long long end = 0;
        long long amount = 0;
    };
    struct ElementStep {
        long long characterId = 0;
        long long materialId = 0;
        long long materialNum = 0;
    };
    void loadTables();
    Answer synthesize(const ApiRequest& request);
    Answer raiseElement(const ApiRequest& request);
    long long experienceOf(long long baseId, long long materialId, long long materialLevel);
    long long skillExperienceOf(long long baseId, long long materialId);
    // The level a total of experience reaches from `level` on the table, as the game predicts it.
    static long long levelFor(const std::map<long long, long long>& table, long long level, long long experience);
    // The characters that may not be given up: party members and invasion teams.
    std::set<long long> committed(int ownId);

    std::string dataDir_;
    AccountStore& accounts_;
    CharacterRules& characters_;
    std::once_flag loaded_;
    std::map<int, long long> baseExp_;          // material rarity -> experience per level
    std::map<std::string, float> boosts_;       // "kind", "element", "thema"
    std::map<long long, long long> rankSkillExp_;  // skill rank -> skill experience
    std::map<long long, long long> fixedExp_, fixedSkillExp_, fixedLimit_;  // by character id
    std::map<int, long long> expense_;          // rarity -> expense value
    Campaign skillPercent_, skillAdd_;
    std::map<int, std::map<long long, long long>> expTables_;  // rarity -> level -> experience
    std::map<std::pair<long long, long long>, std::map<long long, long long>> skillTables_;  // (kind, rank)
    std::map<long long, std::pair<long long, int>> skills_;  // skill id -> (kind, rank)
    std::map<int, std::map<long long, ElementStep>> elementSteps_;  // element -> element level -> step
    std::map<int, std::map<long long, long long>> elementExpense_;   // rarity -> next element level -> gold
};
