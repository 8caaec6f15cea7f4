/*
 * Walks the quest screens by touch, from the story map to a battle and back, with a test server
 * answering and recording requests. One case does it in two legs: the first ends where the battle
 * load screen is asked for, the second reopens the departure with a scripted entry that allows the
 * skip and follows the result back to the stage map. Each step waits for its screen to be running
 * and the HTTP client to be free before touching anything. Conversations that come up in between
 * are ended by the waiting itself, so a wait that leaves them out can get stuck.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "QuestTestSupport.h"
#include "ResultTouches.h"
#include "data/ini/FriendExpTableIni.h"
#include "data/ini/LockSettingIni.h"
#include "data/ini/QuestSupportRewardIni.h"
#include "data/ini/UserExpTableIni.h"
#include "data/master/DegreeMaster.h"
#include "data/master/EsotericMaster.h"
#include "data/master/ThemaSkillMaster.h"
#include "data/user/UserEsoteric.h"
#include "data/user/UserFriend.h"
#include "data/user/UserQuestEntry.h"
#include "engine/ui/TableCell.h"
#include "quest/AreaSelectScene.h"
#include "quest/FlashAreaIcon.h"
#include "quest/FlashStageIcon.h"
#include "quest/FlashStoryClear.h"
#include "quest/FlashStoryRelease.h"
#include "quest/FriendSelectScene.h"
#include "quest/QuestLeaveScene.h"
#include "quest/QuestLeaveSceneLayer.h"
#include "quest/QuestPopup.h"
#include "quest/ResultScene.h"
#include "quest/ResultSceneLayer.h"
#include "quest/StageSelectScene.h"
#include "quest/TableFriendSelect.h"
#include "quest/TableQuestSelect.h"
#include "support/SceneQuery.h"
#include "ui/CSPopup.h"
#include "ui/CSTableView.h"

namespace {

using namespace questtest;
using popuptest::fixtureTable;
using popuptest::load;

// The quest road as the player of the account "result" walks it: the story map's root (what the
// home screen's story button opens), the area map of continent 1, area 1, its stage map, stage 1
// and quest 1002, a supporter, the departure; then the battle load screen, or the skipped
// battle's result touched through and the stage map playing the release of stage 2.
class QuestRoadWalk : public QuestScreenTest {
protected:
    void SetUp() override {
        QuestScreenTest::SetUp();
        load<DegreeMaster>(fixtureTable("master/degree_master.json"));
        load<EsotericMaster>(fixtureTable("master/esoteric_master.json"));
        load<ThemaSkillMaster>(fixtureTable("master/thema_skill_master.json"));
        load<QuestSupportRewardIni>(fixtureTable("ini/quest/support_reward.json"));
        load<LockSettingIni>(fixtureTable("ini/lock/setting.json"));
        load<UserExpTableIni>(fixtureTable("ini/user/exp_table.json"));
        load<FriendExpTableIni>(fixtureTable("ini/friend/exp_table.json"));
        const std::string tables = "../accounts/result/tables/";
        for (const char* name : {"user_status", "user_data", "user_item", "user_character", "user_party",
                                 "user_conversation"}) {
            ValueMap rows = fixtureTable(tables + name + ".json");
            // The table type is a template argument and must be known when compiling, so each name
            // is matched to its type by hand.
            const std::string table = name;
            if (table == "user_status") load<UserStatus>(rows);
            if (table == "user_data") load<UserData>(rows);
            if (table == "user_item") load<UserItem>(rows);
            if (table == "user_character") load<UserCharacter>(rows);
            if (table == "user_party") load<UserParty>(rows);
            if (table == "user_conversation") load<UserConversation>(rows);
        }
        // Must come after the loop, which loads the account's plain status; this one replaces it
        // with the walker's.
        load<UserStatus>(walkerStatus());
        load<UserEsoteric>(fixtureTable(tables + "user_esoteric.json"));
        load<UserFriend>(fixtureTable(tables + "user_friend.json"));
        load<UserQuestEntry>({});
        play("result");
        // These screens lie beyond the walk. Their makers record the calls, which is how the case
        // learns that the battle load was asked for.
        makers.install({"battle-load", "chara-detail", "party-edit", "esoteric", "home", "event-entrance"});
    }
    void TearDown() override {
        // Drops the singletons this fixture filled, so their rows do not reach the next test.
        // Entries must share one signature, as the list takes a single type.
        for (auto destroy : {&DegreeMaster::destroyInstance, &EsotericMaster::destroyInstance,
                             &ThemaSkillMaster::destroyInstance, &QuestSupportRewardIni::destroyInstance,
                             &LockSettingIni::destroyInstance, &UserExpTableIni::destroyInstance,
                             &FriendExpTableIni::destroyInstance, &UserEsoteric::destroyInstance,
                             &UserFriend::destroyInstance, &UserQuestEntry::destroyInstance}) {
            destroy();
        }
        QuestScreenTest::TearDown();
    }
    // The walker sets out with no esoteric skill, which the departure lets go without asking.
    static ValueMap walkerStatus() {
        ValueMap status = fixtureTable("../accounts/result/tables/user_status.json");
        // This is a copy of the row, so the change counts only once it is written back under its
        // key.
        ValueMap record = status["1"].asValueMap();
        record["esoteric_id"] = Value(0);
        status["1"] = Value(record);
        return status;
    }
    // Steps with short real pauses, for the transfers that run in real time (the download).
    bool stepUntilLive(const std::function<bool()>& done, int maxFrames = 2000) {
        // The condition is tried before the pause, so a step that is already done costs no real
        // time. At 2 ms a frame, the default of 2000 frames gives a transfer at least 4 seconds.
        return stepUntil([&] {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return false;
        }, maxFrames);
    }
    // Waits until the running screen is a T with its layer built and no request under way. A
    // timeout is recorded as a failure and the result may then be null, so callers test it before
    // use.
    template <class T>
    T* arrive() {
        T* screen = nullptr;
        const bool arrived = stepUntilLive([&] {
            // A conversation that has just ended changes the scene, so the search for the screen
            // starts again on the next frame.
            if (watchConversation()) return false;
            screen = running<T>();
            return screen && screen->layer() && HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateBusy;
        });
        engine::Scene* shown = engine::Director::shared().runningScene();
        // Gathered for the failure message, which names the screen shown instead, the makers
        // called and the last request.
        engine::Node* top = shown ? shown->childByTag(SceneBase::kSceneTag) : nullptr;
        EXPECT_TRUE(arrived) << typeid(T).name() << " awaited, " << (top ? typeid(*top).name() : "no screen") << " shown in " << (shown ? typeid(*shown).name() : "-") << " makers " << makers.calls.size() << (makers.calls.empty() ? "" : makers.calls.back().screen) << " conversations " << conversations.size() << " after " << server->received().size() << " requests, last " << (server->received().empty() ? "" : server->received().back().path);
        settle(0.5f);
        return screen;
    }
    // A conversation on the way is watched to its end: it leaves, then says so. True when one ended.
    bool watchConversation() {
        engine::Scene* top = engine::Director::shared().runningScene();
        // A conversation counts as running when its end is pending and the top scene is a plain
        // engine::Scene, not a subclass, without a screen under the scene tag.
        if (!conversationEnd || !top || typeid(*top) != typeid(engine::Scene) || top->childByTag(SceneBase::kSceneTag)) {
            return false;
        }
        // Taken out and cleared before it is called: end() may start another conversation and
        // store a new callback, which clearing afterwards would lose.
        std::function<void()> end = std::move(conversationEnd);
        conversationEnd = nullptr;
        engine::Director::shared().popScene();
        SceneBase::_sceneReplaceScene = true;
        end();
        return true;
    }
    // Counts since the records were last cleared, not for one leg or screen.
    size_t count(const std::string& path) const { return server->received(path).size(); }

    // From the story map's root to the departure screen, each step checked.
    QuestLeaveScene* walkToDeparture() {
        quietGhosts(2);
        StoryManager::getOrCreate()->replaceStoryScene();
        AreaSelectScene* areas = arrive<AreaSelectScene>();
        // The function returns a pointer, so gtest's ASSERT macros, which return nothing, cannot
        // be used. Each step expects and then returns null, and the case asserts on the result.
        if (!areas) return nullptr;
        EXPECT_EQ(story().getContinentId(), 1);
        EXPECT_GE(count("/user/update_check.php"), 1u);
        EXPECT_TRUE(areas->areaIcons().count(1));
        // Checked again because at() throws on a missing key, which would end the walk without a
        // clear message.
        if (!areas->areaIcons().count(1)) return nullptr;
        touches.tapNode(areas->areaIcons().at(1));

        StageSelectScene* stages = arrive<StageSelectScene>();
        if (!stages) return nullptr;
        EXPECT_EQ(story().getAreaId(), 1);
        EXPECT_GE(count(StoryManager::kGhostDataPath), 1u);
        EXPECT_TRUE(stages->stageIcons().count(1));
        // The map may arrive with its quest table already open; the stage icon is tapped only when
        // it is not.
        if (!stages->isQuestTableOpen()) {
            touches.tapNode(stages->stageIcons().at(1));
            EXPECT_TRUE(stepUntil([&] { return stages->isQuestTableOpen(); }, 200));
        }
        settle(0.5f);
        TableQuestSelect* table = stages->questTable(stages->currentStageId());
        EXPECT_NE(table, nullptr);
        if (!table) return nullptr;
        const auto& ids = table->questIds();
        auto it = std::find(ids.begin(), ids.end(), 1002);
        EXPECT_NE(it, ids.end());
        if (it == ids.end()) return nullptr;
        // The table's cells follow the order of its quest ids, so the position in the list is the
        // cell index: an id in second place is cell 1.
        engine::ui::TableCell* cell = table->cellAtIndex(static_cast<size_t>(it - ids.begin()));
        touches.tapNode(CSTableView::layoutOf(cell)->root());

        FriendSelectScene* support = arrive<FriendSelectScene>();
        if (!support) return nullptr;
        EXPECT_EQ(story().getQuestId(), 1002);
        EXPECT_GE(count(StoryManager::kSupportPath), 1u);
        engine::ui::TableCell* row = support->table()->cellAtIndex(0);
        EXPECT_NE(row, nullptr);
        if (!row) return nullptr;
        // Touching a character's icon in the first row picks that supporter and leads on to the
        // departure.
        touches.tapNode(CSTableView::layoutOf(row)->searchChild(TableFriendSelect::characterIconPath(1)));

        QuestLeaveScene* departure = arrive<QuestLeaveScene>();
        if (!departure) return nullptr;
        EXPECT_NE(story().getSelectedCharacterData().own_id(), 0) << "a supporter was picked";
        return departure;
    }
};

TEST_F(QuestRoadWalk, FromTheStoryButtonToTheBattleLoadThenByTheSkipThroughTheResultBackToTheMap) {
    // Leg 1: the departure's entry opens the battle load screen.
    QuestLeaveScene* departure = walkToDeparture();
    ASSERT_NE(departure, nullptr);
    touches.tapNode(departure->layer()->searchChild("add_button"));
    // The conversation check stands first so that it runs on every frame; while one is being ended
    // the condition stays false and the maker is looked at on a later frame.
    ASSERT_TRUE(stepUntilLive([&] { return !watchConversation() && makers.count("battle-load") == 1; }, 900))
        << "entries " << count(UserQuestEntry::kEntryPath) << " conversations " << conversations.size();
    ASSERT_EQ(count(UserQuestEntry::kEntryPath), 1u);
    EXPECT_EQ(sent(UserQuestEntry::kEntryPath).at("quest_id").asInt(), 1002);

    // Leg 2: the departure's entry answering with the skip allowed.
    settle(1.0f);
    SceneBase::_sceneReplaceScene = true;
    // Starts the counts again from zero, so the single result request expected below belongs to
    // this leg.
    ASSERT_TRUE(server->clearRecords());
    ValueMap entry = popuptest::fixtureTable("../../quest/entry_1001.json");
    ValueMap record = entry["entry"].asValueMap();
    // The fixture entry was made for another quest, so its copy gets the walked quest's id and the
    // skip flag, and is then put back into the reply.
    record["quest_id"] = Value(1002);
    record["skip_flg"] = Value(1);
    record["friend_own_id"] = Value(0);
    entry["entry"] = Value(record);
    ASSERT_TRUE(server->script(UserQuestEntry::kEntryPath, "[{\"result\": " + qfn::JSON::encode(entry) + "}]"));
    // The departure again, for the same quest and supporter, as the support list leaves it, with
    // the walker's action points as they set out (the first entry spent them).
    load<UserStatus>(walkerStatus());
    // Opened directly instead of by a second walk, as the story manager still holds the quest and
    // the supporter chosen in the first leg.
    departure = open<QuestLeaveScene>(QuestLeaveScene::kScreenName);
    ASSERT_NE(departure, nullptr);
    settle(0.5f);
    touches.tapNode(departure->layer()->searchChild("add_button"));
    ASSERT_TRUE(stepUntilLive([&] {
        // The popup is null until the departure makes it, so the pointer is tested before
        // isOpen().
        return !watchConversation() && departure->battleSkipPopup() && departure->battleSkipPopup()->isOpen();
    }, 900)) << "entries " << count(UserQuestEntry::kEntryPath) << ", battle loads " << makers.count("battle-load");
    tapButton(departure->battleSkipPopup(), "skip_button");

    ResultScene* result = arrive<ResultScene>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(count(UserQuestEntry::kResultPath), 1u);
    EXPECT_TRUE(result->isFirstClear());
    // The scripted entry carries a "friend_own_id" of 0, so 2001 does not come from there.
    EXPECT_EQ(result->layer()->supportUserId(), 2001) << "the friend who supported the walk";
    EXPECT_TRUE(UserQuest::getOrCreate()->hasQuest(1003)) << "the account opened the next quest";
    // The touches below run until the result has left, and hasLeft() is still asked then; the
    // handle keeps the scene alive for that.
    engine::Handle<ResultScene> held(result);
    // Half a second passes between touches, so each one meets a display that has moved on.
    ASSERT_TRUE(touchResultUntil(touches, [result] { return result->hasLeft(); }, [this] { settle(0.5f); }));
    EXPECT_EQ(story().getReleaseKind(), StoryManager::kReleaseStage) << "the clear released stage 2";

    // The stage map of the area opens on the release of stage 2 (its show is the map's own).
    StageSelectScene* map = arrive<StageSelectScene>();
    ASSERT_NE(map, nullptr);
    // The way back to the map asks for the resource manifest, one of the transfers that need the
    // real pauses.
    EXPECT_GE(count("/resources/get_manifest.php"), 1u);
    ASSERT_TRUE(map->stageIcons().count(2)) << "stage 2 has its icon";
    settle(1.0f);
    // The same object after another second: the map has stayed and was not replaced by a newly
    // made one.
    EXPECT_EQ(running<StageSelectScene>(), map);

    shots.shoot(frames, "story", "walk-end-stage-map");
}

}  // namespace
