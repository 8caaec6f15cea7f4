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
// raises "main_step" to 5 and answers it beside the fixture's battle result.
// "/tutorial/clear_prologue.php", "/tutorial/clear_input_name.php", "/tutorial/clear_main_story.php",
// "/tutorial/clear_battle1.php", "/tutorial/clear_battle2.php", "/tutorial/clear_gacha.php" and
// "/tutorial/clear_main.php" raise "main_step" to 1, 2, 3, 4, 5, 6 and 7 and answer it (for a uuid
// the store knows; others get the fixtures). "/user/set_name.php" {"name"} stores a non-empty name (at most 32 letters) in
// the account's "user_data" and answers {"name"}; an empty or too long one gets {"error":
// {"message"}} and changes nothing. 
class TutorialEndpoints {
public:
    static constexpr const char* kClearSub1Path = "/tutorial/clear_sub1.php";
    static constexpr const char* kClearSub2Path = "/tutorial/clear_sub2.php";
    static constexpr const char* kSkipBattlePath = "/tutorial/skip_battle.php";
    // The first set's 24 tutorials, one bit each.
    static constexpr long long kAllSub1Flags = (1LL << 24) - 1;
    static constexpr int kSkipBattleStep = 5;
    static constexpr const char* kClearProloguePath = "/tutorial/clear_prologue.php";
    static constexpr const char* kClearInputNamePath = "/tutorial/clear_input_name.php";
    static constexpr const char* kSetNamePath = "/user/set_name.php";
    static constexpr int kPrologueStep = 1;
    static constexpr int kInputNameStep = 2;
    // The steps of the main road after the name, as each clear request reaches them.
    static int mainStepOf(const std::string& path);
    static constexpr size_t kNameMaxLetters = 32;

    TutorialEndpoints(AccountStore& accounts, Fixtures& fixtures);

    // The result JSON for the account of the uuid; nothing for other paths, or when the account
    // has no tutorial record or "f" is not a single bit (`code` then says why).
    std::optional<std::string> answer(const std::string& path, const rapidjson::Document& params,
                                      const std::string& uuid, int& code);

private:
    // The main road's steps: "main_step" raised to `step` (never lowered).
    std::optional<std::string> raiseMainStep(int ownId, long long step, int& code);
    std::optional<std::string> setName(int ownId, const rapidjson::Document& params, int& code);

    AccountStore& accounts_;
    Fixtures& fixtures_;
};
