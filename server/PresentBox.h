#pragma once

#include <string>

class AccountStore;

// The present box ("user_present"), where rewards the server gives go to be received: a row of a
// kind with "value1" the reward's id (or the amount, for gold, stones, rings and friend points)
// and "value2" its count, as the game reads them.
class PresentBox {
public:
    // The reward kinds whose amount is "value1".
    static bool isAmount(long long kind) { return kind == 0 || kind == 1 || kind == 3 || kind == 4; }

    // Puts a reward in the account's box with a comment, to be received before the end date; false
    // when the store does not keep it.
    static bool add(AccountStore& accounts, int ownId, long long kind, long long id, long long count,
                    const std::string& comment, const std::string& endDate = kEndDate);
    // A reward text "kind:id:count" (or "kind:amount") put in the box; false for a text that is no
    // reward.
    static bool addReward(AccountStore& accounts, int ownId, const std::string& reward, const std::string& comment);

    static constexpr const char* kEndDate = "2037-12-31 00:00:00";
};
