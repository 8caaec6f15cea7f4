#pragma once

#include <map>
#include <optional>
#include <string>

#include <rapidjson/document.h>

class AccountStore;

// The sale by count of stackable stock (cards, materials): {"list": ids, "num_list": counts,
// both joined by ","} takes the counts off the account's rows of the table (a row sold out goes)
// and pays each id's price times its count into the player record. More than the account holds,
// an id it lacks or unequal lists sell nothing and answer nothing.
class StockSale {
public:
    struct Price {
        long long money = 0;
        long long ring = 0;
    };

    StockSale(AccountStore& accounts, const char* table, const char* idColumn)
        : accounts_(accounts), table_(table), idColumn_(idColumn) {}

    // The result JSON {"game_money", "ring_num", <replyKey>: the table after the sale}.
    std::optional<std::string> sell(int ownId, const rapidjson::Document& params, const std::map<long long, Price>& prices,
                                    const char* replyKey);

private:
    AccountStore& accounts_;
    const char* table_;
    const char* idColumn_;
};
