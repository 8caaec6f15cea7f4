/*
 * Plays one quest from the story map to the release of the next stage through the game's own
 * screens, with simulated touches and a test server that records the requests. One test fights the
 * battle in auto, the other takes the skip, and both share the walk to the departure screen and
 * the check of the closing show. Progress is made by stepping frames until a screen of the wanted
 * type runs, and those waits also end any conversation that comes in between. Screens, story state
 * and recorded requests are checked against each other along the way.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BattleSceneFixture.h"
#include "battle/scene/BattleEnemyLoadScene.h"
#include "battle/scene/BattleMainScene.h"
#include "battle/scene/BattleSceneScreens.h"
#include "engine/RandomSource.h"
#include "quest/QuestTestSupport.h"
#include "quest/ResultTouches.h"
#include "data/ini/FriendExpTableIni.h"
#include "data/ini/LockSettingIni.h"
#include "data/ini/QuestSupportRewardIni.h"
#include "data/ini/UserExpTableIni.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/DegreeMaster.h"
#include "data/master/ThemaMaster.h"
#include "data/master/AvatarMaster.h"
#include "data/master/EsotericMaster.h"
#include "data/master/ThemaSkillMaster.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarEquipment.h"
#include "data/user/UserEsoteric.h"
#include "data/user/UserFriend.h"
#include "data/user/UserQuestEntry.h"
#include "data/user/UserSetting.h"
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
#include "story/ConversationScene.h"
#include "support/SceneQuery.h"
#include "ui/CSPopup.h"
#include "ui/CSTableView.h"

namespace {

using namespace questtest;
using popuptest::fixtureTable;
using popuptest::load;

// The quest road as the player of the account "result" walks it: the story map's root (what the
// home screen's story button opens), the area map of continent 1, area 1, its stage map, stage 1
// and quest 1002, a supporter, the departure; then the battle load screen, the battle played in
// auto with a fixed seed, its result touched through and the stage map playing the release of
// stage 2; or, by the skip, the result without the battle. The battle's own tables and screens
// come from the battle scene's fixture.
class QuestRoadWalk : public battlescenetest::BattleSceneTestOf<QuestScreenTest> {
protected:
    using Base = battlescenetest::BattleSceneTestOf<QuestScreenTest>;
    // The base set-up runs first, and the account's tables are loaded on top of it. The random
    // seed and the phase log come after the tables, before a test opens its first screen.
    void SetUp() override {
        Base::SetUp();
        load<DegreeMaster>(fixtureTable("master/degree_master.json"));
        load<CharacterSkillMaster>(fixtureTable("master/character_skill_master.json"));
        load<ThemaMaster>(fixtureTable("master/thema_master.json"));
        load<QuestSupportRewardIni>(fixtureTable("ini/quest/support_reward.json"));
        load<LockSettingIni>(fixtureTable("ini/lock/setting.json"));
        load<UserExpTableIni>(fixtureTable("ini/user/exp_table.json"));
        load<FriendExpTableIni>(fixtureTable("ini/friend/exp_table.json"));
        // Relative to the same root as "master/" and "ini/" above, so it steps out of the fixture
        // tables into the account's own.
        const std::string tables = "../accounts/result/tables/";
        for (const char* name : {"user_status", "user_data", "user_item", "user_character", "user_party",
                                 "user_conversation"}) {
            // The table's type is a template argument and can't be chosen by a string, so the name
            // is compared with each known table. A name added to the list without a branch of its
            // own would be read and then dropped.
            ValueMap rows = fixtureTable(tables + name + ".json");
            const std::string table = name;
            if (table == "user_status") load<UserStatus>(rows);
            if (table == "user_data") load<UserData>(rows);
            if (table == "user_item") load<UserItem>(rows);
            if (table == "user_character") load<UserCharacter>(rows);
            if (table == "user_party") load<UserParty>(rows);
            if (table == "user_conversation") load<UserConversation>(rows);
        }
        // The walker sets out with its esoteric skill, which its intelligence and worn avatars afford.
        load<AvatarMaster>(fixtureTable("master/avatar_master.json"));
        load<UserAvatar>(fixtureTable(tables + "user_avatar.json"));
        load<UserAvatarEquipment>(fixtureTable(tables + "user_avatar_equipment.json"));
        load<UserEsoteric>(fixtureTable(tables + "user_esoteric.json"));
        load<UserFriend>(fixtureTable(tables + "user_friend.json"));
        // The battle plays itself: the setting of the account that keeps auto on.
        load<UserSetting>(fixtureTable("../accounts/battle-auto/tables/user_setting.json"));
        // The walk starts with no quest entry on record; the departure makes the first one.
        load<UserQuestEntry>({});
        play("result");
        // Removed before the test and again in the tear-down, so that a battle saved by another
        // test can't be resumed here and none is left for the next.
        EnemyBattleManager::removeSuspendedDataFile();
        // Auto play draws on the shared random source. With the same seed the battle takes the
        // same course in each run, which the win expected below relies on.
        engine::RandomSource::shared().setSeed(1);
        installBattleSceneScreens();
        makers.install({"chara-detail", "party", "esoteric", "home", "event-entrance"});
        phaseLog.attach();
    }
    void TearDown() override {
        // The log is detached before anything it might listen to is taken down.
        phaseLog.detach();
        EnemyBattleManager::removeSuspendedDataFile();
        // These tables are singletons and would otherwise outlive the test. Their destroy
        // functions share one signature, which lets a single braced list hold them.
        for (auto destroy : {&DegreeMaster::destroyInstance, &CharacterSkillMaster::destroyInstance,
                             &ThemaMaster::destroyInstance, &QuestSupportRewardIni::destroyInstance,
                             &LockSettingIni::destroyInstance, &UserExpTableIni::destroyInstance,
                             &FriendExpTableIni::destroyInstance, &UserFriend::destroyInstance,
                             &AvatarMaster::destroyInstance, &UserAvatar::destroyInstance,
                             &UserAvatarEquipment::destroyInstance}) {
            destroy();
        }
        Base::TearDown();
        // The source is shared by the whole process, so the seed set for this walk must not carry
        // over to other tests.
        engine::RandomSource::shared().reset();
    }
    // The shared wait lets the download's transfers end before each frame.
    bool stepUntilLive(const std::function<bool()>& done, int maxFrames = 2000) { return stepUntil(done, maxFrames); }
    // Waits until the running screen is a T, has built its layer and has no request in flight,
    // then gives it half a second to settle. A timeout fails an expectation but does not stop the
    // test: the last pointer seen is returned, so callers test it for null before they go on.
    template <class T>
    T* arrive() {
        T* screen = nullptr;
        const bool arrived = stepUntilLive([&] {
            // A frame that ended a conversation has just changed the running scene, so the screen
            // is looked up on the next frame instead.
            if (watchConversation()) return false;
            screen = running<T>();
            return screen && screen->layer() && HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateBusy;
        });
        engine::Scene* shown = engine::Director::shared().runningScene();
        // A game screen is a tagged child of the engine scene. The failure message names both
        // types, which tells a wrong screen from an empty scene.
        engine::Node* top = shown ? shown->childByTag(SceneBase::kSceneTag) : nullptr;
        EXPECT_TRUE(arrived) << typeid(T).name() << " awaited, " << (top ? typeid(*top).name() : "no screen") << " shown in " << (shown ? typeid(*shown).name() : "-") << " makers " << makers.calls.size() << (makers.calls.empty() ? "" : makers.calls.back().screen) << " conversations " << conversations.size() << " after " << server->received().size() << " requests, last " << (server->received().empty() ? "" : server->received().back().path);
        settle(0.5f);
        return screen;
    }
    // A conversation on the way is watched to its end: it leaves, then says so. True when one ended.
    bool watchConversation() {
        engine::Scene* top = engine::Director::shared().runningScene();
        // A conversation is recognised by three signs together: an end callback is pending, the
        // running scene is exactly a plain engine scene, and it carries no tagged screen. The
        // typeid comparison leaves out derived scenes, which a dynamic cast would let through.
        if (!conversationEnd || !top || typeid(*top) != typeid(engine::Scene) || top->childByTag(SceneBase::kSceneTag)) {
            return false;
        }
        // The callback is taken out and the member cleared before the call. If the callback starts
        // another conversation, the new end callback then stays in place, and the old one can't
        // run twice. The explicit null is needed because a moved-from function has an unspecified
        // state.
        std::function<void()> end = std::move(conversationEnd);
        conversationEnd = nullptr;
        // The conversation leaves the scene stack first, so the callback already finds the screen
        // underneath running when it moves the story on.
        engine::Director::shared().popScene();
        SceneBase::_sceneReplaceScene = true;
        end();
        return true;
    }
    size_t count(const std::string& path) const { return server->received(path).size(); }

    // Steps until that screen runs, the battle's conversations read by a tap every third of a
    // second as a player reads them; with `idle` also until no request is in flight.
    template <class T>
    T* reach(bool idle = false, int maxFrames = 2000) {
        T* screen = nullptr;
        int frame = 0;
        const bool reached = stepUntilLive([&] {
            if (watchConversation()) return false;
            // The counter moves only while a conversation runs, because the type test
            // short-circuits before it. The taps therefore fall on the 10th, 20th and 30th frame
            // of reading, however long the battle between conversations lasts.
            if (running<ConversationScene>() && ++frame % 10 == 0) touches.tap(60, 250);
            screen = running<T>();
            // Unlike the wait for an arrival, this one does not ask for the layer, so a caller
            // that needs the layer has to wait for it separately.
            return screen && (!idle || HttpClientEx::getInstance()->getRequestState() != HttpClientEx::kStateBusy);
        }, maxFrames);
        engine::Scene* shown = engine::Director::shared().runningScene();
        engine::Node* top = shown ? shown->childByTag(SceneBase::kSceneTag) : nullptr;
        EXPECT_TRUE(reached) << typeid(T).name() << " awaited, " << (top ? typeid(*top).name() : "no screen")
                             << " shown after " << server->received().size() << " requests";
        // A timeout gives null here, even if a screen of the type was seen, so a null check is
        // enough for the caller.
        return reached ? screen : nullptr;
    }
    bool sawPhase(const std::string& phase) const {
        return std::find(phaseLog.phases.begin(), phaseLog.phases.end(), phase) != phaseLog.phases.end();
    }
    std::string seenPhases() const {
        std::string seen;
        for (const std::string& p : phaseLog.phases) seen += p + " ";
        return seen;
    }
    // The stage map of the area opens on the release of stage 2: its icon, hidden at first,
    // shows once the show has played, and the map stands idle with it.
    void expectReleaseShowOfStage2() {
        // The map given back asks for its ghosts again: no message band, so it stands idle.
        quietGhosts(2);
        // The server's record covers the whole walk, and the earlier stage map has already asked
        // for ghosts. The count is taken before this map is awaited, and the check near the end
        // looks for at least one request more.
        const size_t ghostsBefore = count(StoryManager::kGhostDataPath);
        StageSelectScene* map = arrive<StageSelectScene>();
        ASSERT_NE(map, nullptr);
        EXPECT_GE(count("/resources/get_manifest.php"), 1u);
        // The lookup below would throw on a missing key, so the assertion ends the helper first.
        ASSERT_TRUE(map->stageIcons().count(2)) << "stage 2 has its icon";
        FlashStageIcon* icon = map->stageIcons().at(2);
        EXPECT_FALSE(icon->isVisible()) << "hidden until the show reveals it";
        // The clear and the release animations are each ended by a tap, as the player ends them.
        auto tapThroughShow = [&] {
            // A frame that has just ended a conversation gives no tap.
            if (watchConversation()) return;
            // Taps are given only while one of the two animations is on the map, so that none
            // lands on the map itself and opens something.
            if (child<FlashStoryClear>(map) || child<FlashStoryRelease>(map)) touches.tap(284, 160);
        };
        // Waited for without taps, so that the clear animation can't be tapped away before it has
        // been seen. Sixty frames are two seconds.
        ASSERT_TRUE(stepUntilLive([&] { return child<FlashStoryClear>(map) != nullptr; }, 60)) << "the clear show";
        // The release is looked for before the tap is given. The wait thus stops on the first
        // frame that shows the release, with its animation untouched for the label check that
        // follows.
        ASSERT_TRUE(stepUntilLive([&] {
            if (child<FlashStoryRelease>(map)) return true;
            tapThroughShow();
            return false;
        }, 30 * 15)) << "the release show of stage 2; kind " << story().getReleaseKind() << ", ids "
                     << story().getReleaseMasterIds().size() << (story().getReleaseMasterIds().empty() ? 0 : story().getReleaseMasterIds().front())
                     << ", clear " << (child<FlashStoryClear>(map) != nullptr) << ", icon " << icon->isVisible()
                     << ", roads " << map->stageRoads().count(2);
        EXPECT_EQ(child<FlashStoryRelease>(map)->animation()->player()->rootMovie()->currentLabel(), "start3");
        EXPECT_TRUE(icon->isVisible()) << "the release show reveals stage 2";
        // From here the taps go on until the story state itself says that the release is over, not
        // merely until the animation has gone.
        EXPECT_TRUE(stepUntilLive([&] {
            tapThroughShow();
            return !story().isStageRelease();
        }, 30 * 15)) << "the show ends";
        EXPECT_TRUE(stepUntilLive([&] { return count(StoryManager::kGhostDataPath) >= ghostsBefore + 1; }, 300))
            << "the map is the player's again: its ghosts are asked";
        settle(1.0f);
        // The same object as on arrival: the show must end on this map, not on a newly opened one.
        EXPECT_EQ(running<StageSelectScene>(), map);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_TRUE(icon->getTouchEnabled());
    }

    battlescenetest::PhaseLog phaseLog;

    // From the story map's root to the departure screen, each step checked.
    QuestLeaveScene* walkToDeparture() {
        quietGhosts(2);
        StoryManager::getOrCreate()->replaceStoryScene();
        AreaSelectScene* areas = arrive<AreaSelectScene>();
        // The helper returns a pointer, and a fatal assertion can only be used in a function that
        // returns void. So each step records its failure with an expectation and leaves by hand
        // with null, which the tests then assert on.
        if (!areas) return nullptr;
        EXPECT_EQ(story().getContinentId(), 1);
        EXPECT_GE(count("/user/update_check.php"), 1u);
        EXPECT_TRUE(areas->areaIcons().count(1));
        if (!areas->areaIcons().count(1)) return nullptr;
        touches.tapNode(areas->areaIcons().at(1));

        StageSelectScene* stages = arrive<StageSelectScene>();
        if (!stages) return nullptr;
        EXPECT_EQ(story().getAreaId(), 1);
        EXPECT_GE(count(StoryManager::kGhostDataPath), 1u);
        EXPECT_TRUE(stages->stageIcons().count(1));
        // The map may arrive with the quest table already open, in which case the icon is left
        // alone.
        if (!stages->isQuestTableOpen()) {
            touches.tapNode(stages->stageIcons().at(1));
            EXPECT_TRUE(stepUntil([&] { return stages->isQuestTableOpen(); }, 200));
        }
        settle(0.5f);
        TableQuestSelect* table = stages->questTable(stages->currentStageId());
        EXPECT_NE(table, nullptr);
        if (!table) return nullptr;
        // The cells stand in the order of the quest ids, so the position of 1002 in the list is
        // also its cell index: as second id it would be cell 1.
        const auto& ids = table->questIds();
        auto it = std::find(ids.begin(), ids.end(), 1002);
        EXPECT_NE(it, ids.end());
        if (it == ids.end()) return nullptr;
        engine::ui::TableCell* cell = table->cellAtIndex(static_cast<size_t>(it - ids.begin()));
        touches.tapNode(CSTableView::layoutOf(cell)->root());

        FriendSelectScene* support = arrive<FriendSelectScene>();
        if (!support) return nullptr;
        EXPECT_EQ(story().getQuestId(), 1002);
        EXPECT_GE(count(StoryManager::kSupportPath), 1u);
        // The first row is the friend with user id 2001, whom both tests expect to find again in
        // the result.
        engine::ui::TableCell* row = support->table()->cellAtIndex(0);
        EXPECT_NE(row, nullptr);
        if (!row) return nullptr;
        // The touch goes to the character icon inside the row, not to the row's root as in the
        // quest table.
        touches.tapNode(CSTableView::layoutOf(row)->searchChild(TableFriendSelect::characterIconPath(1)));

        QuestLeaveScene* departure = arrive<QuestLeaveScene>();
        if (!departure) return nullptr;
        // An own id of 0 stands for no supporter, so a non-zero one shows that the tap on the icon
        // took effect.
        EXPECT_NE(story().getSelectedCharacterData().own_id(), 0) << "a supporter was picked";
        return departure;
    }
};

TEST_F(QuestRoadWalk, FromTheStoryButtonThroughTheBattleWonAndTheResultToTheStageMapsRelease) {
    QuestLeaveScene* departure = walkToDeparture();
    ASSERT_NE(departure, nullptr);
    touches.tapNode(departure->layer()->searchChild("add_button"));

    // The entry, then the battle load screen by the factory's own maker.
    ASSERT_NE(reach<BattleEnemyLoadScene>(), nullptr);
    // Exactly one: an entry sent twice would fail here. The body must carry the quest and the
    // supporter chosen during the walk.
    ASSERT_EQ(count(UserQuestEntry::kEntryPath), 1u);
    EXPECT_EQ(sent(UserQuestEntry::kEntryPath).at("quest_id").asInt(), 1002);
    EXPECT_EQ(sent(UserQuestEntry::kEntryPath).at("friend_own_id").asInt(), story().getSelectedCharacterData().own_id());

    // The battle, played in auto; its conversations are read by taps on the screen.
    ASSERT_NE(reach<BattleMainScene>(), nullptr);
    EXPECT_TRUE(count("/quest/result.php") == 0u) << "nothing is sent before the battle ends";
    // The wait covers the whole battle, so it is given 6000 frames, 200 seconds of play, instead
    // of the usual 2000. It also lasts until no request is in flight.
    ResultScene* result = reach<ResultScene>(true, 6000);
    ASSERT_NE(result, nullptr) << "phases: " << seenPhases();
    EXPECT_TRUE(sawPhase("resultStageClear")) << seenPhases();
    EXPECT_FALSE(sawPhase("resultGameOver"));
    EXPECT_TRUE(server->received("/quest/game_over.php").empty());
    // The previous wait does not cover the layer, which is read further down, so it is awaited
    // here together with the single result request.
    ASSERT_TRUE(stepUntilLive([&] { return count(UserQuestEntry::kResultPath) == 1u && result->layer(); }, 900));
    const ValueMap body = sent(UserQuestEntry::kResultPath);
    // The values depend on how the battle went, so just the presence of the keys is checked, apart
    // from the turn count, which a battle that was played must have above zero.
    for (const char* key : {"clear_turn", "skill_use_cnt", "chara_kind_kill_counts", "skill_kill"}) {
        EXPECT_TRUE(body.count(key)) << key;
    }
    EXPECT_GT(body.at("clear_turn").asInt(), 0);

    // The result, touched through.
    EXPECT_TRUE(result->isFirstClear());
    EXPECT_EQ(result->layer()->supportUserId(), 2001) << "the friend who supported the walk";
    EXPECT_TRUE(UserQuest::getOrCreate()->hasQuest(1003)) << "the account opened the next quest";
    // The handle keeps the scene alive after the director has dropped it. The loop below asks the
    // raw pointer whether it has left, which would otherwise read a freed object.
    engine::Handle<ResultScene> held(result);
    ASSERT_TRUE(touchResultUntil(touches, [result] { return result->hasLeft(); }, [this] { settle(0.5f); }));
    // Read before the show is watched, because the show ends with the release state cleared.
    EXPECT_EQ(story().getReleaseKind(), StoryManager::kReleaseStage) << "the clear released stage 2";
    expectReleaseShowOfStage2();
    shots.shoot(frames, "story", "walk-battle-end-stage-map");
}

TEST_F(QuestRoadWalk, FromTheStoryButtonByTheSkipThroughTheResultBackToTheMap) {
    // The departure's entry answering with the skip allowed.
    ValueMap entry = popuptest::fixtureTable("../../quest/entry_1001.json");
    // This is a copy of the nested record, so the changes reach the answer only when it is written
    // back. The fixture answers for quest 1001 and is turned into one for 1002, the quest the walk
    // picks.
    ValueMap record = entry["entry"].asValueMap();
    record["quest_id"] = Value(1002);
    record["skip_flg"] = Value(1);
    record["friend_own_id"] = Value(0);
    entry["entry"] = Value(record);
    // The answer has to be in place before the walk, since the tap on the departure button sends
    // the entry. The server's reply is an array whose element holds the data under "result".
    ASSERT_TRUE(server->script(UserQuestEntry::kEntryPath, "[{\"result\": " + qfn::JSON::encode(entry) + "}]"));
    QuestLeaveScene* departure = walkToDeparture();
    ASSERT_NE(departure, nullptr);
    touches.tapNode(departure->layer()->searchChild("add_button"));
    // The popup doesn't exist until the entry has been answered, so it is tested for null before
    // it is asked whether it is open.
    ASSERT_TRUE(stepUntilLive([&] {
        return !watchConversation() && departure->battleSkipPopup() && departure->battleSkipPopup()->isOpen();
    }, 900)) << "entries " << count(UserQuestEntry::kEntryPath);
    EXPECT_EQ(count(UserQuestEntry::kEntryPath), 1u);
    EXPECT_EQ(sent(UserQuestEntry::kEntryPath).at("quest_id").asInt(), 1002);
    tapButton(departure->battleSkipPopup(), "skip_button");

    ResultScene* result = arrive<ResultScene>();
    ASSERT_NE(result, nullptr);
    // The log has been attached since the set-up, so an empty one shows that no battle phase was
    // entered on the way to the result.
    EXPECT_TRUE(phaseLog.phases.empty()) << "no battle was played";
    EXPECT_EQ(count(UserQuestEntry::kResultPath), 1u);
    EXPECT_TRUE(result->isFirstClear());
    EXPECT_EQ(result->layer()->supportUserId(), 2001) << "the friend who supported the walk";
    EXPECT_TRUE(UserQuest::getOrCreate()->hasQuest(1003)) << "the account opened the next quest";
    // Held for the same reason as in the battle walk: the scene is still asked after it has left
    // the screen.
    engine::Handle<ResultScene> held(result);
    ASSERT_TRUE(touchResultUntil(touches, [result] { return result->hasLeft(); }, [this] { settle(0.5f); }));
    EXPECT_EQ(story().getReleaseKind(), StoryManager::kReleaseStage) << "the clear released stage 2";
    expectReleaseShowOfStage2();
    shots.shoot(frames, "story", "walk-end-stage-map");
}

}  // namespace
