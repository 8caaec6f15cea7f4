#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

// The player's game money as the local server keeps it between requests: an account starts from
// its stored record (the user table "user_data", "game_money", read through `UserData`) and "/user/game_money_use.php"
// {"game_money": amount} takes the amount from it and answers what is left. Kept in memory per
// uuid; a control reset puts every account back to its fixture.
class GameMoney {
public:
    static constexpr const char* kUsePath = "/user/game_money_use.php";

    // The "user_data" table of the account a uuid names, as the account store answers it.
    using UserData = std::function<std::optional<std::string>(const std::string& uuid)>;

    explicit GameMoney(UserData userData) : userData_(std::move(userData)) {}

    // The result JSON ({"game_money": left}), or nothing when the amount is not a positive whole
    // number the account can pay (the account is then unchanged).
    std::optional<std::string> use(const std::string& paramsJson);
    void reset();

private:
    int startingMoney(const std::string& uuid) const;

    UserData userData_;
    std::mutex mutex_;  // the server answers on several threads
    std::map<std::string, int> money_;
};
