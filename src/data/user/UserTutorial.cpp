/*
 * Reports tutorial progress to the server and stores what it answers. The main tutorial's requests
 * share sendMainStep and the screen tutorials share sendSubFlags; both check the reply first, then
 * write the record, then call back. A caller's callback therefore sees the new progress, and does
 * not run when the check fails.
 */
#include "data/user/UserTutorial.h"

#include "data/user/ReplyCheck.h"
#include "data/user/UserQuestEntry.h"

int UserTutorial::getMainStep() const {
    const UserTutorialValue* record = getValue();
    return record ? record->main_step : 0;
}

bool UserTutorial::isSub2Cleared(PHPDefine::Sub2Tutorial tutorial) const {
    const UserTutorialValue* record = getValue();
    // Tests the tutorial's bit in the flags word: with flags of 6, a tutorial of 2 is cleared and
    // one of 1 is not.
    return record && (record->sub2_flags & tutorial) != 0;
}

void UserTutorial::sendMainStep(const char* path, std::function<void(engine::ValueMap& reply)> more) {
    // The path is kept as a bare pointer until the reply comes, so it must outlive the request, as
    // the class's constants do.
    postRequest(path, {}, [this, path, more = std::move(more)](engine::ValueMap& reply) {
        if (!ReplyCheck(path).hasKeys(reply, {"main_step"})) return;
        // With no record loaded the step is not stored, but `more` still runs.
        if (UserTutorialValue* record = getValue()) record->main_step = reply.at("main_step").asInt();
        if (more) more(reply);
    });
}

void UserTutorial::sendClearPrologueRequest() { sendMainStep(kClearProloguePath, nullptr); }

void UserTutorial::sendClearInputNameRequest() { sendMainStep(kClearInputNamePath, nullptr); }

void UserTutorial::sendClearMainStoryRequest() { sendMainStep(kClearMainStoryPath, nullptr); }

void UserTutorial::sendClearBattle1Request() { sendMainStep(kClearBattle1Path, nullptr); }

void UserTutorial::sendClearBattle2Request() { sendMainStep(kClearBattle2Path, nullptr); }

void UserTutorial::sendClearGachaRequest() { sendMainStep(kClearGachaPath, nullptr); }

void UserTutorial::sendClearMainTutorialRequest(std::function<void()> done) {
    sendMainStep(kClearMainPath, [done = std::move(done)](engine::ValueMap&) {
        if (done) done();
    });
}

void UserTutorial::sendSkipBattleRequest(std::function<void()> done) {
    sendMainStep(kSkipBattlePath, [done = std::move(done)](engine::ValueMap& reply) {
        auto result = reply.find("result");
        // The battle result is optional: without a map under "result" the skip still counts and
        // `done` still runs.
        if (result != reply.end() && result->second.type() == engine::Value::Type::Map) {
            // Applied before `done`, so whatever the caller does next already finds the battle's
            // result handled.
            UserQuestEntry::getOrCreate()->callbackBattleResultRequest(result->second.asValueMap(), nullptr);
        }
        if (done) done();
    });
}

void UserTutorial::sendSubFlags(const char* path, int tutorial, const char* flagsKey,
                                int UserTutorialValue::*field, std::function<void(bool)> done) {
    // The member pointer picks which flags word the reply is written to, which lets both groups
    // share this code. It must match flagsKey, or one group's flags would land in the other's
    // field.
    engine::ValueMap params{{"f", engine::Value(tutorial)}};
    postRequest(path, params, [this, path, flagsKey, field, done = std::move(done)](engine::ValueMap& reply) {
        // "is_all_cleared" is read only for a caller that listens.
        std::vector<std::string> required{flagsKey};
        if (done) required.push_back("is_all_cleared");
        if (!ReplyCheck(path).hasKeys(reply, required)) return;
        // The whole word is replaced, not merged: a stored 3 answered by 4 becomes 4, not 7.
        if (UserTutorialValue* record = getValue()) record->*field = reply.at(flagsKey).asInt();
        // The at() call relies on the check above having required this key whenever `done` is set.
        if (done) done(reply.at("is_all_cleared").asBool());
    });
}

void UserTutorial::sendClearSub1Request(PHPDefine::Sub1Tutorial tutorial, std::function<void(bool allCleared)> done) {
    sendSubFlags(kClearSub1Path, tutorial, "sub1_flags", &UserTutorialValue::sub1_flags, std::move(done));
}

void UserTutorial::sendClearSub2Request(PHPDefine::Sub2Tutorial tutorial) {
    // Passing no callback means the reply needs only "sub2_flags".
    sendSubFlags(kClearSub2Path, tutorial, "sub2_flags", &UserTutorialValue::sub2_flags, nullptr);
}
