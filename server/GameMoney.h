#pragma once

#include "Answer.h"

class AccountStore;
class ApiRequest;
class RouteTable;

// "/user/game_money_use.php" {"game_money": amount}: takes the amount from the account's stored
// money ("user_data" "game_money") and answers what is left ({"game_money": left}). An amount that
// is no positive whole number, or more than the account holds, is refused and takes nothing.
class GameMoney {
public:
    static constexpr const char* kUsePath = "/user/game_money_use.php";

    explicit GameMoney(AccountStore& accounts) : accounts_(accounts) {}

    void addRoutes(RouteTable& routes);

private:
    Answer use(const ApiRequest& request);

    AccountStore& accounts_;
};
