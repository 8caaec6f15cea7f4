#pragma once

#include <functional>
#include <string>

#include "core/PHPDefine.h"
#include "data/user/BaseUserData1.h"
#include "data/user/UserTutorialValue.h"
#include "lib/BaseSingle.h"

// The user table "user_tutorial", one record; loaded in user batch 1, never cached.
template <class V>
class UserTutorialBase : public BaseUserData1<V> {
public:
    void setValueData(const engine::ValueMap& row) override { this->fileRecord(row); }
    std::string getTableName() override { return "user_tutorial"; }
};

// The player's tutorial progress, with one request per finished stage of the main tutorial's
// road and per finished screen tutorial. Each reply's progress replaces the record's, lower or
// not; a reply without the field it answers with is an unexpected error and changes nothing.
class UserTutorial : public UserTutorialBase<UserTutorialValue>, public BaseSingle<UserTutorial> {
public:
    static constexpr const char* kClearProloguePath = "/tutorial/clear_prologue.php";
    static constexpr const char* kClearInputNamePath = "/tutorial/clear_input_name.php";
    static constexpr const char* kClearMainStoryPath = "/tutorial/clear_main_story.php";
    static constexpr const char* kClearBattle1Path = "/tutorial/clear_battle1.php";
    static constexpr const char* kClearBattle2Path = "/tutorial/clear_battle2.php";
    static constexpr const char* kClearGachaPath = "/tutorial/clear_gacha.php";
    static constexpr const char* kClearMainPath = "/tutorial/clear_main.php";
    static constexpr const char* kSkipBattlePath = "/tutorial/skip_battle.php";
    static constexpr const char* kClearSub1Path = "/tutorial/clear_sub1.php";
    static constexpr const char* kClearSub2Path = "/tutorial/clear_sub2.php";

    // progress as the screens branch on it; 0 and unset before the table loads
    int getMainStep() const;
    bool isSub2Cleared(PHPDefine::Sub2Tutorial tutorial) const;

    // the main tutorial's road; each stores the reply's "main_step"
    void sendClearPrologueRequest();
    void sendClearInputNameRequest();
    void sendClearMainStoryRequest();
    void sendClearBattle1Request();
    void sendClearBattle2Request();
    void sendClearGachaRequest();
    // Then runs `done` when set.
    void sendClearMainTutorialRequest(std::function<void()> done);
    // A reply's "result" is applied as the skipped battle's result; then `done` runs when set.
    void sendSkipBattleRequest(std::function<void()> done);

    // the screen tutorials; each stores the reply's flags word of its group
    // `done`, when set, hears whether every tutorial of the group is now cleared.
    void sendClearSub1Request(PHPDefine::Sub1Tutorial tutorial, std::function<void(bool allCleared)> done);
    void sendClearSub2Request(PHPDefine::Sub2Tutorial tutorial);

private:
    // Posts a request of the main road, stores its reply's step and hands the reply on to `more`
    // when set.
    void sendMainStep(const char* path, std::function<void(engine::ValueMap& reply)> more);
    void sendSubFlags(const char* path, int tutorial, const char* flagsKey, int UserTutorialValue::*field,
                      std::function<void(bool)> done);
};
