#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

class TableFixtures;

// The player's game money as the local server keeps it between requests: an account starts from
// its fixture record (the user table "user_data", "game_money") and "/user/game_money_use.php"
// {"game_money": amount} takes the amount from it and answers what is left. Kept in memory per
// uuid; a control reset puts every account back to its fixture.
class GameMoney {
public:
    static constexpr const char* kUsePath = "/user/game_money_use.php";

    explicit GameMoney(const TableFixtures& tables) : tables_(tables) {}

    // The result JSON ({"game_money": left}), or nothing when the amount is not a positive whole
    // number the account can pay (the account is then unchanged).
    std::optional<std::string> use(const std::string& paramsJson);
    void reset();

private:
    int fixtureMoney() const;

    const TableFixtures& tables_;
    std::mutex mutex_;  // the server answers on several threads
    std::map<std::string, int> money_;
};
