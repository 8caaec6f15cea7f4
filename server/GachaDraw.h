#pragma once

#include <mutex>
#include <optional>
#include <random>
#include <string>

#include <rapidjson/document.h>

class AccountStore;
class Fixtures;
class TableFixtures;

// A summon's draw ("/gacha/conf.php" {"id", "cnt", "value"}) on the player's account: the cost
// paid in the summon's currency (stones for categories 1, 2 and 5, friend points for 3, nothing
// for 4; one ticket a draw when "value" names the ticket's item), then "cnt" characters drawn
// from the summon's line-up (the "/gacha/get_gacha_character_list.php" fixture of the summon) by
// the master's "rarity_rate" weights of rarity 1 to 4 and the line-up's "priority" within a
// rarity, added to the account at their first level, and the summon's "user_gacha" row counting
// the draw with its characters as "last_character_list". The reply carries the account's
// characters, items, summon rows and balances. An account that cannot pay, an unknown or closed summon or
// a count outside the summon's "exe_cnt" is refused and changes nothing.
class GachaDraw {
public:
    static constexpr const char* kPath = "/gacha/conf.php";
    static constexpr const char* kLineUpPath = "/gacha/get_gacha_character_list.php";

    GachaDraw(AccountStore& accounts, const TableFixtures& tables, const Fixtures& fixtures);

    // The result JSON; nothing when refused (`code` says why).
    std::optional<std::string> answer(const rapidjson::Document& params, const std::string& uuid, int& code);

private:
    AccountStore& accounts_;
    const TableFixtures& tables_;
    const Fixtures& fixtures_;
    std::mutex mutex_;  // the server answers on several threads; one draw at a time
    std::mt19937 random_{std::random_device{}()};
};
