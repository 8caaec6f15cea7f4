#pragma once

#include <functional>
#include <string>

#include <rapidjson/document.h>

#include "Answer.h"

class AccountStore;
class ApiRequest;
class Fixtures;
class QuestResult;
class RouteTable;

// The tutorial endpoints that change the account's "user_tutorial" record: the screen
// tutorials' flags words and the main road's step. "/tutorial/clear_sub1.php" {"f"} sets the bit
// in "sub1_flags" and answers the word with "is_all_cleared" (every first-set tutorial cleared);
// "/tutorial/clear_sub2.php" does the same for "sub2_flags". Each stage of the main road raises
// "main_step" (never lowers it) and answers it: the prologue to 1, the name input to 2, the first
// story to 3, the two battles to 4 and 5, the first summon to 6, the road's end to 7 (its reward of
// 5 free stones goes to the present box the first time; the clear that completes the first set
// puts 1 there);
// "/tutorial/skip_battle.php" raises it to 5 and, from a step below 5, answers it beside the skipped
// battles' result: the lessons the account has not won yet are paid as won unplayed
// (QuestResult::payUnplayed), so that what the home shows after the skip is what the store keeps.
// "/user/set_name.php" {"name"} stores a non-empty name (at most 32 letters) in the account's
// "user_data" and answers {"name"}; an empty or too long one gets {"error": {"message"}} and
// changes nothing; a name for a uuid the store does not hold is refused, never given to another
// account.
class TutorialEndpoints {
public:
    static constexpr const char* kClearSub1Path = "/tutorial/clear_sub1.php";
    static constexpr const char* kClearSub2Path = "/tutorial/clear_sub2.php";
    static constexpr const char* kSkipBattlePath = "/tutorial/skip_battle.php";
    // The first set's 24 tutorials, one bit each.
    static constexpr long long kAllSub1Flags = (1LL << 24) - 1;
    static constexpr int kSkipBattleStep = 5;
    // The two lesson battles: a new account's first quest and the one its clear opens.
    static constexpr long long kLessonQuests[] = {1001, 1002};
    // The main road's end, and the free stones its reward popup and the first set's last one show
    // ("ruz ×5", "ruz ×1" in tutorial/name.plist).
    static constexpr long long kRoadEndStep = 7;
    static constexpr long long kMainRewardStones = 5;
    static constexpr long long kSub1RewardStones = 1;
    static constexpr const char* kRewardComment = "チュートリアルのごほうび";
    static constexpr const char* kClearProloguePath = "/tutorial/clear_prologue.php";
    static constexpr const char* kClearInputNamePath = "/tutorial/clear_input_name.php";
    static constexpr const char* kSetNamePath = "/user/set_name.php";
    static constexpr size_t kNameMaxLetters = 32;

    TutorialEndpoints(AccountStore& accounts, Fixtures& fixtures, QuestResult& questResults);

    void addRoutes(RouteTable& routes);

private:
    Answer clearFlag(const ApiRequest& request, const char* flagsKey, bool firstSet);
    // The main road's steps: "main_step" raised to `step` (never lowered).
    Answer raiseMainStep(const ApiRequest& request, long long step);
    Answer skipBattle(const ApiRequest& request);
    Answer setName(const ApiRequest& request);
    // Puts free stones in the account's present box (the player receives them there, and the
    // home's badge counts them); false when the store does not keep them.
    bool payReward(int ownId, long long stones);
    // Changes the tutorial record through `change`; false when the account has none.
    bool editRecord(int ownId, const std::function<void(rapidjson::Document&)>& change);

    AccountStore& accounts_;
    Fixtures& fixtures_;
    QuestResult& questResults_;
};
