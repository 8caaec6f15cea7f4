#pragma once

#include <optional>
#include <string>

#include <rapidjson/document.h>

class AccountStore;
class Fixtures;

// The tutorial endpoints that change the account's "user_tutorial" record: the screen
// tutorials' flags words and the skipped battles' step. "/tutorial/clear_sub1.php" {"f"} sets the
// bit in "sub1_flags" and answers the word with "is_all_cleared" (every first-set tutorial
// cleared); "/tutorial/clear_sub2.php" does the same for "sub2_flags"; "/tutorial/skip_battle.php"
// raises "main_step" to 5 and answers it beside the fixture's battle result. The other steps of
// the main road answer from their fixtures.
class TutorialEndpoints {
public:
    static constexpr const char* kClearSub1Path = "/tutorial/clear_sub1.php";
    static constexpr const char* kClearSub2Path = "/tutorial/clear_sub2.php";
    static constexpr const char* kSkipBattlePath = "/tutorial/skip_battle.php";
    // The first set's 24 tutorials, one bit each.
    static constexpr long long kAllSub1Flags = (1LL << 24) - 1;
    static constexpr int kSkipBattleStep = 5;

    TutorialEndpoints(AccountStore& accounts, Fixtures& fixtures);

    // The result JSON for the account of the uuid; nothing for other paths, or when the account
    // has no tutorial record or "f" is not a single bit (`code` then says why).
    std::optional<std::string> answer(const std::string& path, const rapidjson::Document& params,
                                      const std::string& uuid, int& code);

private:
    AccountStore& accounts_;
    Fixtures& fixtures_;
};
