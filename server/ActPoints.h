#pragma once

#include <optional>
#include <string>

#include "Answer.h"

class AccountStore;
class ApiRequest;
class RouteTable;

// The action points of the account's "user_status" record, recovered by the server's clock as the
// game's header counts them: one point each kPeriodSeconds since "actpt_rec_date", up to
// "actpt_max" (points above it, from recovery items, stay until spent). "/user/update_act_pt.php"
// answers the record brought up to now as {"user_status"}; a quest entry spends from it.
class ActPoints {
public:
    static constexpr const char* kUpdatePath = "/user/update_act_pt.php";
    static constexpr long long kPeriodSeconds = 180;

    explicit ActPoints(AccountStore& accounts) : accounts_(accounts) {}

    void addRoutes(RouteTable& routes);

    // Brings the record up to now; its row after it, nothing when the account has none.
    std::optional<std::string> recover(int ownId);
    // Recovers, then spends the points; the row after it, nothing (nothing spent) when the account
    // holds fewer.
    std::optional<std::string> spend(int ownId, long long points);

private:
    std::optional<std::string> change(int ownId, long long spending);

    AccountStore& accounts_;
};
