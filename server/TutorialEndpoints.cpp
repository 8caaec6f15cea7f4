/*
 * Records a player's progress through the tutorials, pays the rewards tied to it, and stores the
 * player's name. The flag, step and skip handlers share one pattern: editRecord changes the
 * account's tutorial row, and the callback leaves the value before and after the change in the
 * handler's locals. The handler then compares the two to decide whether a reward is due now, and
 * answers with the new value. Payment therefore depends on the old value being read inside the
 * same edit that overwrites it.
 */
#include "TutorialEndpoints.h"

#include <algorithm>
#include <vector>

#include "AccountStore.h"
#include "ApiRequest.h"
#include "Fixtures.h"
#include "PresentBox.h"
#include "QuestResult.h"
#include "RewardGiver.h"
#include "RouteTable.h"
#include "RowJson.h"

namespace {

using RowJson::compact;
using RowJson::numberOf;
using RowJson::setNumber;

constexpr const char* kTable = "user_tutorial";

// value & (value - 1) drops the lowest set bit, so only a power of two leaves zero: 8 & 7 is 0,
// while 6 & 5 is 4. With 2^30 as the highest bit, a word made of these bits stays within a signed
// 32-bit number.
bool isSingleBit(long long value) { return value > 0 && value <= (1LL << 30) && (value & (value - 1)) == 0; }

}  // namespace

TutorialEndpoints::TutorialEndpoints(AccountStore& accounts, Fixtures& fixtures, QuestResult& questResults)
    : accounts_(accounts), fixtures_(fixtures), questResults_(questResults) {}

// The handlers keep this pointer, so the object must outlive the routes.
void TutorialEndpoints::addRoutes(RouteTable& routes) {
    routes.changes(kClearSub1Path, [this](const ApiRequest& r) { return clearFlag(r, "sub1_flags", true); });
    routes.changes(kClearSub2Path, [this](const ApiRequest& r) { return clearFlag(r, "sub2_flags", false); });
    routes.changes(kSkipBattlePath, [this](const ApiRequest& r) { return skipBattle(r); });
    routes.changes(kSetNamePath, [this](const ApiRequest& r) { return setName(r); });
    static const std::pair<const char*, long long> kSteps[] = {
        {kClearProloguePath, 1},          {kClearInputNamePath, 2},         {"/tutorial/clear_main_story.php", 3},
        {"/tutorial/clear_battle1.php", 4}, {"/tutorial/clear_battle2.php", 5}, {"/tutorial/clear_gacha.php", 6},
        {"/tutorial/clear_main.php", kRoadEndStep}};
    for (const auto& [path, step] : kSteps) {
        // The step is copied into the handler, which runs long after the loop variable is gone.
        routes.changes(path, [this, step = step](const ApiRequest& r) { return raiseMainStep(r, step); });
    }
}

// Only the first row is the record. With no row the callback returns false before change runs, so
// callers must not use the values change would have set.
bool TutorialEndpoints::editRecord(int ownId, const std::function<void(rapidjson::Document&)>& change) {
    return accounts_.editRows(ownId, kTable, [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row = RowJson::parsed(rows.front());
        change(row);
        rows.front() = compact(row);
        return true;
    });
}

Answer TutorialEndpoints::clearFlag(const ApiRequest& request, const char* flagsKey, bool firstSet) {
    // A missing number becomes 0, which the single-bit test refuses.
    const long long bit = request.number("f").value_or(0);
    if (!isSingleBit(bit)) return Answer::refused("\"f\" is not one tutorial's bit");
    long long before = 0;
    long long answered = 0;
    if (!editRecord(request.ownId(), [&](rapidjson::Document& row) {
            before = numberOf(row, flagsKey);
            // Setting a bit that is already set changes nothing, so a repeated request gets the
            // same word back.
            answered = before | bit;
            setNumber(row, flagsKey, answered);
        })) {
        return Answer::refused("the account has no tutorial record");
    }
    // The reward popup of the last first-set tutorial promises stones; they go to the present box
    // once, by the clear that completes the set, in the same transaction as the flag.
    const bool completesSet =
        firstSet && (before & kAllSub1Flags) != kAllSub1Flags && (answered & kAllSub1Flags) == kAllSub1Flags;
    // With the lowest 23 bits set, before is 8388607; bit 8388608 makes it 16777215, the full set,
    // and the reward is paid. Sending any bit again finds the set full beforehand and pays
    // nothing. Bits above the first 24 are stored but do not count towards the set.
    if (completesSet && !payReward(request.ownId(), kSub1RewardStones)) {
        return Answer::refused("the account has no player record");
    }
    rapidjson::Document reply(rapidjson::kObjectType);
    setNumber(reply, flagsKey, answered);
    if (firstSet) reply.AddMember("is_all_cleared", (answered & kAllSub1Flags) == kAllSub1Flags, reply.GetAllocator());
    return Answer::result(compact(reply));
}

Answer TutorialEndpoints::raiseMainStep(const ApiRequest& request, long long step) {
    long long before = 0;
    long long answered = step;
    if (!editRecord(request.ownId(), [&](rapidjson::Document& row) {
            before = numberOf(row, "main_step");
            // A late or repeated request cannot move the player back: step 3 on a record at 4
            // keeps 4 and answers 4.
            answered = std::max(before, step);
            setNumber(row, "main_step", answered);
        })) {
        return Answer::refused("the account has no tutorial record");
    }
    // The road's end is rewarded by the popup the home opens; it goes to the present box when the
    // step first reaches it.
    if (step == kRoadEndStep && before < kRoadEndStep && !payReward(request.ownId(), kMainRewardStones)) {
        return Answer::refused("the account has no player record");
    }
    return Answer::result("{\"main_step\":" + std::to_string(answered) + "}");
}

bool TutorialEndpoints::payReward(int ownId, long long stones) {
    return PresentBox::add(accounts_, ownId, RewardGiver::kKindStone, stones, 1, kRewardComment);
}

Answer TutorialEndpoints::skipBattle(const ApiRequest& request) {
    long long before = 0;
    long long answered = kSkipBattleStep;
    if (!editRecord(request.ownId(), [&](rapidjson::Document& row) {
            before = numberOf(row, "main_step");
            // The type is named because the two arguments differ, long long and int, and std::max
            // could not deduce one from them.
            answered = std::max<long long>(before, kSkipBattleStep);
            setNumber(row, "main_step", answered);
        })) {
        return Answer::refused("the account has no tutorial record");
    }
    rapidjson::Document reply(rapidjson::kObjectType);
    setNumber(reply, "main_step", answered);
    // An account past the lessons skips nothing: only its step is answered.
    if (before < kSkipBattleStep) {
        const Answer result = questResults_.payUnplayed(
            request, std::vector<long long>(std::begin(kLessonQuests), std::end(kLessonQuests)));
        if (!result.ok()) return result;
        // The parsed result is a temporary that owns its memory, so it is deep-copied into the
        // reply's allocator before it goes.
        RowJson::setMember(reply, "result", rapidjson::Value(RowJson::parsed(result.json()), reply.GetAllocator()));
    }
    return Answer::result(compact(reply));
}

Answer TutorialEndpoints::setName(const ApiRequest& request) {
    if (!request.registered()) return Answer::refused("the uuid names no account");
    const std::string name = request.text("name");
    size_t letters = 0;
    // Counts UTF-8 characters, not bytes: continuation bytes have 10 as their top bits and are
    // passed over, so あい is six bytes but two letters.
    for (unsigned char c : name) letters += (c & 0xC0) != 0x80;
    rapidjson::Document reply(rapidjson::kObjectType);
    auto& allocator = reply.GetAllocator();
    // A bad name is answered as a result with a message for the player, before the store is
    // touched; refusals are kept for a missing account or record.
    if (name.empty() || letters > kNameMaxLetters) {
        rapidjson::Value error(rapidjson::kObjectType);
        const char* message = name.empty() ? "名前を入力してください" : "名前が長すぎます";
        error.AddMember("message", rapidjson::Value(message, allocator), allocator);
        reply.AddMember("error", error, allocator);
        return Answer::result(compact(reply));
    }
    const bool changed = accounts_.editRows(request.ownId(), "user_data", [&](std::vector<std::string>& rows) {
        if (rows.empty()) return false;
        rapidjson::Document row = RowJson::parsed(rows.front());
        RowJson::setText(row, "name", name);
        rows.front() = compact(row);
        return true;
    });
    if (!changed) return Answer::refused("the account has no player record");
    RowJson::setText(reply, "name", name);
    return Answer::result(compact(reply));
}
