#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Answer.h"

class AccountStore;
class ApiRequest;
class CharacterRules;
class Fixtures;
class RouteTable;
class ServerRandom;

// The summons, drawn and paid from the requesting account (the summon as the gacha master has it,
// with its open campaign applied as the game applies it; the line-up as "/gacha/get_gacha_character_list.php"
// answers it; the draw by GachaDraw's rule with the server's random source):
// - "/gacha/conf.php" {"id", "cnt", "value"}: a draw of `cnt` (one of the summon's counts; any
//   count up to the largest for a friend-point summon) from an open summon, paid per draw with
//   "use_value" stones (free ones first) for categories 1, 2 and 5, friend points for 3, nothing
//   for 4; a single draw of category 1 may be paid instead with one gacha-stone ticket ("value",
//   an item id the ticket table names). The characters join "user_character" at level 1 with
//   their master values (and the character book); the summon's "user_gacha" row counts the draw
//   and lists it; an applied campaign's "user_campaign_gacha" row counts it. Answers "character",
//   "item", "gacha", "point", "friend_point", "campaign_gacha", "gacha_id" and "boost_cnt" (the
//   characters of rarity 4 or more drawn).
// - "/gacha/retry_conf.php" {"id", "cnt"}: a retry summon's draw, kept undecided on the summon's
//   row ("retry_flg" 1, its entries in "retry_data" and "last_character_list") without giving
//   the characters; while it is undecided, drawing again is free and replaces it. Answers as a draw.
// - "/gacha/retry_get.php" {"id"}: the undecided draw is decided: its characters are given and the
//   row's "retry_flg" goes back to 0. Answers "character" and "gacha".
// A closed or unknown summon, a count it does not offer, too little to pay with, a full character
// box, or a decision with nothing undecided is refused and changes nothing.
class GachaEndpoints {
public:
    static constexpr const char* kConfPath = "/gacha/conf.php";
    static constexpr const char* kRetryConfPath = "/gacha/retry_conf.php";
    static constexpr const char* kRetryGetPath = "/gacha/retry_get.php";
    static constexpr const char* kLineUpPath = "/gacha/get_gacha_character_list.php";
    static constexpr int kBoostRarity = 4;

    GachaEndpoints(std::string dataDir, AccountStore& accounts, const Fixtures& fixtures, CharacterRules& characters,
                   ServerRandom& random);

    void addRoutes(RouteTable& routes);

private:
    // A summon as the account sees it now.
    struct Summon {
        long long gachaId = 0;
        int category = 0;
        long long useValue = 0;
        std::vector<long long> rates;
        std::vector<long long> counts;
        bool singleOnly = false;
        bool multiOnly = false;
        bool retry = false;
        long long campaignId = 0;  // 0 when no campaign applies
    };
    void loadMasters();
    std::optional<Summon> summon(int ownId, long long gachaId);
    Answer draw(const ApiRequest& request, bool retry);
    Answer decide(const ApiRequest& request);
    // Takes the price of `count` draws; false, taking nothing, when the account cannot pay.
    bool pay(int ownId, const Summon& summon, long long count, long long ticket);
    // The drawn characters' ids; empty when the line-up has none.
    std::vector<long long> drawCharacters(const Summon& summon, long long count);
    // Gives the characters to the account (rows at level 1, the book); their result entries.
    std::string give(int ownId, const std::vector<long long>& characterIds);
    // The result entries of characters (as "last_character_list" lists them) without giving them.
    std::string describe(int ownId, const std::vector<long long>& characterIds);
    // Changes the summon's row (added when missing) through `change`.
    void editGachaRow(int ownId, long long gachaId, const std::function<void(rapidjson::Document&)>& change);
    bool boxFull(int ownId);
    std::string drawReply(int ownId, long long gachaId, long long boost);

    std::string dataDir_;
    AccountStore& accounts_;
    const Fixtures& fixtures_;
    CharacterRules& characters_;
    ServerRandom& random_;
    std::once_flag loaded_;
    std::map<long long, rapidjson::Document> summons_;    // gacha_master rows
    std::map<long long, rapidjson::Document> campaigns_;  // campaign_gacha_master rows
    std::map<long long, rapidjson::Document> stepups_;    // stepup_gacha_master rows
    std::vector<long long> stoneTickets_;
};
