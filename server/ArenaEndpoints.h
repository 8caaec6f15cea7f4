#pragma once

#include <optional>
#include <string>

#include <rapidjson/document.h>

class AccountStore;
class TableFixtures;

// The arena's scoring, answered from the account's "user_match" record:
// - "/match/result.php" {"add_soul", "result", "key"}: the soul total moves by "add_soul" (never
//   below 0) and the best total follows it; one more battle, and one more win for "result" 1; the
//   result joins the recent results (the last five kept); the class becomes the highest of
//   "match_class_master" whose "lvup_point" the total reaches, and the lowest and highest
//   classes reached follow; an owed penalty is settled. Answers the record as "match".
//   Refused (code 91) when "add_soul" or "result" is not a whole number or "result" is neither
//   0 nor 1, and for an account without the record.
// The matching requests and the ranking change nothing and answer their fixtures.
class ArenaEndpoints {
public:
    static constexpr const char* kResultPath = "/match/result.php";
    static constexpr const char* kTable = "user_match";
    // How many recent results the record keeps.
    static constexpr size_t kLatestResults = 5;

    ArenaEndpoints(AccountStore& accounts, const TableFixtures& tables);

    // The result JSON for the account of the uuid; nothing for other paths or for a refusal
    // (`code` set).
    std::optional<std::string> answer(const std::string& path, const rapidjson::Document& params,
                                      const std::string& uuid, int& code);

private:
    // The class a soul total stands in.
    int classFor(int totalPoint) const;

    AccountStore& accounts_;
    const TableFixtures& tables_;
};
