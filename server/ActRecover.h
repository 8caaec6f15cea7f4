#pragma once

#include <string>

#include "Answer.h"

class AccountStore;
class ApiRequest;
class RouteTable;

// The action-point recovery of "/shop/act_recover.php", from the account's stored tables. Without
// "type" it spends a full-recovery ticket when the account holds one, else one premium stone,
// and adds the maximum to the points; with {"type": 1} it spends a half-recovery ticket and adds
// half the maximum. It answers the changed "user_status", "user_item" and "user_data"; an account
// with nothing to pay with is refused and keeps what it has.
class ActRecover {
public:
    static constexpr const char* kPath = "/shop/act_recover.php";
    static constexpr int kTypeHalf = 1;
    static constexpr long long kStoneCost = 1;

    // `ticketFile` is the rule table naming the two tickets' item ids.
    ActRecover(AccountStore& accounts, const std::string& ticketFile);

    void addRoutes(RouteTable& routes);

private:
    Answer recover(const ApiRequest& request);

    AccountStore& accounts_;
    long long fullTicket_ = 0;
    long long halfTicket_ = 0;
};
