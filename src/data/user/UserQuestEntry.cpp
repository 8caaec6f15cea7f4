/*
 * Posts the requests of a quest battle and spreads the replies over the user tables they concern.
 * A request method gathers its parameters, posts them and answers whether that was done; the reply
 * later goes to a callback, except after a retire. The callbacks refresh this record and the other
 * tables first and run the completion last, so that it reads the new data. The figures of a result
 * come from QuestFlowProvider, which also takes the ranking and the rank back. The parse methods
 * split the record's drop text into lists, which are empty while there is no record.
 */
#include "data/user/UserQuestEntry.h"

#include "data/ini/ItemUtils.h"
#include "data/user/QuestFlowProvider.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserCharacterAwake.h"
#include "data/user/UserData.h"
#include "data/user/UserEsoteric.h"
#include "data/user/UserEvent.h"
#include "data/user/UserFriend.h"
#include "data/user/UserInvasion.h"
#include "data/user/UserItem.h"
#include "data/user/UserQuest.h"
#include "data/user/UserStage.h"
#include "data/user/UserStatus.h"
#include "lib/StrUtils.h"
#include "ui/SystemUtils.h"

namespace {
// Calling an empty std::function throws, and the character and event results pass none, so the
// callbacks finish through this test.
void run(const UserQuestEntry::Completion& done) {
    if (done) done();
}
}  // namespace

bool UserQuestEntry::battleEntryRequest(int questId, int friendOwnId, int friendUnitUId, Completion done,
                                        HttpClientEx::FailureNotice failed) {
    engine::ValueMap params{{"quest_id", engine::Value(questId)},
                            {"friend_own_id", engine::Value(friendOwnId)},
                            {"friend_unit_uid", engine::Value(friendUnitUId)}};
    // The completion moves into the reply handler, so it lives as long as the request does.
    return postRequest(kEntryPath, params, [this, done = std::move(done)](engine::ValueMap& reply) {
        callbackBattleEntryRequest(reply, done);
    }, std::move(failed));
}

void UserQuestEntry::callbackBattleEntryRequest(engine::ValueMap& reply, const Completion& done) {
    // The battle record and the player's status are both in place before the completion runs,
    // which may start the battle from them.
    setValue(reply, "entry");
    UserStatus::getInstance()->setValue(reply, "status");
    run(done);
}

// The keys themselves are not sent, only their order counts: {1: 2, 4: 0, 7: 3} gives "2:0:3". A
// count of 0 must therefore stay in the text, or the later counts would move up a place.
std::string UserQuestEntry::joinSkillUseCnt(const std::map<int, int>& counts) {
    std::string text;
    for (const auto& [key, count] : counts) {
        if (!text.empty()) text += ":";
        text += std::to_string(count);
    }
    return text;
}

// Reads the provider at the moment of the call, so it has to run while the provider still holds
// the finished battle. The drop text is a parameter because a static method has no record to take
// it from.
engine::ValueMap UserQuestEntry::makeResultParams(const std::string& dropData) {
    const QuestFlowProvider& quest = QuestFlowProvider::get();
    engine::ValueMap kills;
    for (const auto& [kind, count] : quest.getCharaKindKillCountMap()) {
        // A ValueMap has text keys, so the kind goes in as its number in decimal.
        kills[std::to_string(static_cast<int>(kind))] = engine::Value(count);
    }
    return {{"drop_data", engine::Value(dropData)},
            {"clear_turn", engine::Value(quest.getClearTurn())},
            {"speed_reward_turn", engine::Value(quest.getSpeedRewardTurn())},
            {"skill_use_cnt", engine::Value(joinSkillUseCnt(quest.getSkillUseCnt()))},
            {"esoteric_use_cnt", engine::Value(quest.getEsotericUseCnt())},
            {"chara_kind_kill_counts", engine::Value(std::move(kills))},
            {"skill_kill", engine::Value(quest.getKillWithSkill())}};
}

bool UserQuestEntry::battleResultRequest(Completion done) {
    const QuestFlowProvider& quest = QuestFlowProvider::get();
    // The drop text is taken from the record now, since the reply may replace that record.
    engine::ValueMap params = makeResultParams(getValue() ? getValue()->enemy_drop_data() : "");
    // The character quest is tested first, so it keeps its own endpoint even when an event id is
    // set as well.
    if (quest.isCharacterQuest()) {
        // The character and event results end in their own tables; the caller waits for the
        // client to go idle instead of a completion.
        return postRequest(kCharacterQuestResultPath, params, [this](engine::ValueMap& reply) {
            // The shared part of the reply is applied first, then the one table that only this
            // kind of quest brings.
            callbackBattleResultRequest(reply, nullptr);
            UserCharacterAwake::getOrCreate()->setValue(reply, "awake");
        });
    }
    if (quest.getEventId() != 0) {
        // The event id only chooses the endpoint; what is sent is the management id.
        params["id"] = engine::Value(quest.getEventManagementId());
        return postRequest(kEventQuestResultPath, params, [this](engine::ValueMap& reply) {
            callbackBattleResultRequest(reply, nullptr);
            UserEvent::getOrCreate()->setValue(reply, "event");
        });
    }
    return postRequest(kResultPath, params, [this, done = std::move(done)](engine::ValueMap& reply) {
        callbackBattleResultRequest(reply, done);
    });
}

void UserQuestEntry::callbackBattleResultRequest(engine::ValueMap& reply, const Completion& done) {
    UserQuest::getOrCreate()->setValue(reply, "quest");
    UserStage::getOrCreate()->setValue(reply, "stage");
    setValue(reply, "entry");
    // Has to come before the roster test below, which relies on the rewards having been taken out
    // of the reply.
    ItemUtils::itemFormatResponse(reply);
    UserData* record = UserData::getInstance();
    record->setGameMoney(reply, "game_money");
    record->setRealMoneyPoint(reply, "point");
    record->setRing(reply, "ring");
    record->setFriendPoint(reply, "friend_point");
    QuestFlowProvider& quest = QuestFlowProvider::get();
    quest.setCharacterRanking(reply);
    UserStatus::getInstance()->setValue(reply, "status");
    // A reply without a rank leaves the provider's rank as it is.
    if (auto rank = reply.find("rank"); rank != reply.end()) quest.setRank(rank->second.asInt());
    UserFriend::getOrCreate()->setValue(reply, "friend");
    UserInvasion::getOrCreate()->setValue(reply, "invasion");
    // Only a map replaces the roster: the reward step has already taken whatever else came.
    if (auto roster = reply.find("character");
        roster != reply.end() && roster->second.type() == engine::Value::Type::Map) {
        UserCharacter::getOrCreate()->setValue(roster->second.asValueMap());
    }
    UserEsoteric::getOrCreate()->setValue(reply, "esoteric");
    run(done);
}

// The completion runs only after a successful reply, and the failure notice is handed on for a
// request that is given up, so the caller can tell the two ends apart.
bool UserQuestEntry::battleContinueRequest(Completion done, HttpClientEx::FailureNotice failed) {
    return postRequest(kContinuePath, {}, [this, done = std::move(done)](engine::ValueMap& reply) {
        callbackBattleContinueRequesy(reply, done);
    }, std::move(failed));
}

void UserQuestEntry::callbackBattleContinueRequesy(engine::ValueMap& reply, const Completion& done) {
    setValue(reply, "entry");
    // A continue is paid for, so the point balance and the items are refreshed along with the
    // battle record.
    UserData::getInstance()->setRealMoneyPoint(reply, "point");
    UserItem::getInstance()->setValue(reply, "item");
    run(done);
}

bool UserQuestEntry::battleGameOverRequest(Completion done) {
    return postRequest(kGameOverPath, {}, [this, done = std::move(done)](engine::ValueMap& reply) {
        callbackBattleGameOverRequest(reply, done);
    });
}

void UserQuestEntry::callbackBattleGameOverRequest(engine::ValueMap& reply, const Completion& done) {
    setValue(reply, "entry");
    run(done);
}

bool UserQuestEntry::battleRetireRequest(Completion done) {
    // Nothing of the reply is applied, so the battle record stays as it was when the completion
    // runs.
    return postRequest(kRetirePath, {}, [done = std::move(done)](engine::ValueMap&) { run(done); });
}

// The text "12,0_0,7" gives two battles, {"12", "0"} and {"0", "7"}; the zeros stay, so a drop's
// position still tells which enemy it belongs to.
std::vector<std::vector<std::string>> UserQuestEntry::parseEnemyDropDataByBattleData() const {
    std::vector<std::vector<std::string>> battles;
    if (!getValue()) return battles;
    for (const std::string& battle : qfn::StrUtils::split(getValue()->enemy_drop_data(), "_")) {
        battles.push_back(qfn::StrUtils::split(battle, ","));
    }
    return battles;
}

// Flattens the battles into one list, where positions no longer matter: "12,0_0,7" gives "12" and
// "7".
std::vector<std::string> UserQuestEntry::parseEnemyDropDataByResultData() const {
    std::vector<std::string> drops;
    for (const auto& battle : parseEnemyDropDataByBattleData()) {
        for (const std::string& drop : battle) {
            if (!SystemUtils::isStringZero(drop)) drops.push_back(drop);
        }
    }
    return drops;
}

// The text "5:0,8" holds two chests and gives 5 and 8.
std::vector<int> UserQuestEntry::parseEnemyDropChestData() const {
    std::vector<int> contents;
    if (!getValue()) return contents;
    for (const std::string& chest : qfn::StrUtils::split(getValue()->enemy_drop_chest_data(), ",")) {
        // A fresh list for each chest keeps the contents of an earlier one from being counted
        // again.
        std::vector<int> group;
        SystemUtils::convertStringToVectorInt(group, chest, ":");
        for (int thing : group) {
            if (thing != 0) contents.push_back(thing);
        }
    }
    return contents;
}
