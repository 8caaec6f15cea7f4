/*
 * Registers one route that checks an amount, then lowers the account's stored money by it.
 */
#include "GameMoney.h"

#include <string>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "RouteTable.h"

void GameMoney::addRoutes(RouteTable& routes) {
    // As a change, the same request sent again gets its first reply and does not pay twice.
    routes.changes(kUsePath, [this](const ApiRequest& r) { return use(r); });
}

Answer GameMoney::use(const ApiRequest& request) {
    const std::optional<long long> amount = request.number("game_money");
    if (!amount || *amount <= 0) return Answer::refused("\"game_money\" is no positive whole number");
    // The amount is above zero here, so negating it cannot overflow: 30 from 100 leaves 70.
    const std::optional<long long> left = accounts_.adjust(request.ownId(), "user_data", "game_money", -*amount);
    if (!left) return Answer::refused("more than the account holds");
    return Answer::result("{\"game_money\":" + std::to_string(*left) + "}");
}
