#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

class AccountStore;
class CharacterRules;
class ApiRequest;
class RouteTable;

// The evolution's endpoints, answered from the requesting account's rows (routes, stages and
// prices as the character master, the stage master and the rule table "/character/evolution"
// give them). One evolution runs at a time: the character row carrying a non-zero
// "evolution_stage_id".
// - "/item_data/character/evolution_entry.php" {"base_u_id", "evolution_index", "material_u_id"}:
//   a base at its top level with that route, nothing running, the route's material character
//   (unlocked, in no party or invasion, limit breaks enough; "material_u_id" names it), its
//   materials and the gold of the base's rarity: the material character and materials go, the
//   gold is paid, the base carries the target and the route's stage, the stage's first quest is
//   given when none of it is, and the base makes up party 12. Answers {"quest", "character",
//   "material", "game_money", "party"}.
// - "/item_data/character/derivation_conf.php" {"base_u_id", "derivation_index",
//   "material_u_id"}: the same checks on the derivation route and price; the base becomes the
//   target at once (level 1). Answers {"character", "material", "game_money"}.
// - "/item_data/character/evolution_bribe.php": the running evolution completes for the stones
//   ("real_money_point") of the base's rarity. Answers {"quest", "character", "item", "point",
//   "party"}.
// - "/item_data/character/evolution_cancel.php": the running evolution stops; nothing is given
//   back. Answers {"quest", "character", "party"}.
// - "/item_data/character/evolution_complete.php": the running evolution completes once every
//   quest of its stage is cleared. Answers {"quest", "character", "party"}.
// Anything the state does not allow is refused with 91 and changes nothing.
class EvolutionEndpoints {
public:
    static constexpr const char* kEntryPath = "/item_data/character/evolution_entry.php";
    static constexpr const char* kDerivationPath = "/item_data/character/derivation_conf.php";
    static constexpr const char* kBribePath = "/item_data/character/evolution_bribe.php";
    static constexpr const char* kCancelPath = "/item_data/character/evolution_cancel.php";
    static constexpr const char* kCompletePath = "/item_data/character/evolution_complete.php";
    static constexpr int kCodeBadRequest = 91;
    static constexpr long long kEvolutionPartyId = 12;

    EvolutionEndpoints(std::string dataDir, AccountStore& accounts, CharacterRules& characters);

    void addRoutes(RouteTable& routes);

private:
    // One kind of route of a character, entry n for route n.
    struct Routes {
        std::vector<long long> targets, stages, materialCharacters, limits, materials, materialNums;
    };
    struct Master {
        int rarity = 0;
        long long topLevel = 0;
        long long rootId = 0;
        Routes evolution;
        Routes derivation;
    };
    // What an entry or a derivation consumes, once checked.
    struct Spend {
        long long baseUId = 0;
        long long target = 0;
        long long stage = 0;
        long long materialUId = 0;
        long long materialId = 0;
        long long materialNum = 0;
        long long gold = 0;
    };
    void loadMasters();
    std::optional<Spend> check(int ownId, const rapidjson::Document& params, bool derivation);
    bool spend(int ownId, const Spend& spend);
    std::optional<std::string> entry(int ownId, const rapidjson::Document& params);
    std::optional<std::string> derive(int ownId, const rapidjson::Document& params);
    // The running evolution's row: changes it (true completes, false stops); nothing when none runs
    // or `allowed` refuses it.
    bool finishRunning(int ownId, bool complete, const std::function<bool(const rapidjson::Value& row)>& allowed);
    std::optional<std::string> bribe(int ownId);
    std::optional<std::string> complete(int ownId);

    std::string dataDir_;
    AccountStore& accounts_;
    CharacterRules& characters_;
    std::once_flag loaded_;
    std::map<long long, Master> masters_;
    std::map<long long, std::vector<long long>> stageQuests_;
    std::map<int, long long> evolutionGold_;
    std::map<int, long long> derivationGold_;
    std::map<int, long long> bribeStones_;
};
