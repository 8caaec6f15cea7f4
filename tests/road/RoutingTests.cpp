/*
 * Checks where the player is sent at the end of the start road: by the tutorial's main step, into
 * a suspended battle, or through the restart popup. A test puts the main step, the quest entry and
 * the battle file in place, calls TitleScene::gotoNextScene or StartRoad::proceed, and reads the
 * coming screen with pending() before frames carry the change further. proceed takes the ordinary
 * route as a callback and runs it when there is no readable battle. With one, steps before 7
 * resume it at once, and from step 7 on the popup asks first.
 */
#include "StartRoadTestSupport.h"
#include "battle/rules/EnemyBattleManager.h"
#include "battle/rules/SuspendedBattleFile.h"
#include "battle/scene/BattleEnemyLoadScene.h"
#include "data/master/QuestMaster.h"
#include "data/user/UserQuestEntry.h"
#include "engine/FileSystem.h"
#include "home/HomeScene.h"
#include "quest/StageSelectScene.h"
#include "quest/StoryManager.h"
#include "road/PopupQuestRestart.h"
#include "road/StartRoad.h"
#include "road/TitleScene.h"
#include "road/TutorialInputNameScene.h"
#include "story/ConversationScene.h"
#include "support/TempPaths.h"
#include "support/TouchInjector.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace roadtest;

class RoutingTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        loadTables("returning");
        MainteDataManager::getOrCreate()->request();
        ASSERT_TRUE(stepUntil([] { return !MainteDataManager::getOrCreate()->getLastDate().empty(); }));
        // The battle file lies on disk and outlives a test or a broken-off run. One left behind
        // would turn the next route into a resume.
        EnemyBattleManager::removeSuspendedDataFile();
    }
    void TearDown() override {
        EnemyBattleManager::removeSuspendedDataFile();
        RoadTest::TearDown();
    }
    // Changes the loaded table in memory only and tells the server nothing, so loadTables must
    // have run before.
    static void setMainStep(int step) { UserTutorial::getOrCreate()->getValue()->main_step = step; }
    void giveUp(bool backKey);
    // Feeds the entry in through initResponse, in the shape of a server reply: an update time
    // beside one numbered row. Numbers without a quest are taken too, as the case 999999 needs.
    static void setQuestEntry(int questId) {
        engine::ValueMap table{{"update_time", engine::Value(1)},
                               {"1", engine::Value(engine::ValueMap{{"quest_id", engine::Value(questId)}})}};
        ASSERT_TRUE(UserQuestEntry::getOrCreate()->initResponse(table));
        ASSERT_EQ(UserQuestEntry::getOrCreate()->getValue()->quest_id(), questId);
    }
    // A battle's file as the game seals it (what it holds matters to the load screen only).
    static void writeSuspendedBattle() {
        const std::string path = EnemyBattleManager::getSuspendedDataPath();
        const engine::ValueMap root{{"battle_data", engine::Value(engine::ValueMap{{"battle_turn", engine::Value(3)}})}};
        ASSERT_TRUE(SuspendedBattleFile::write(path, EnemyBattleManager::kSuspendedDataKey(), root)) << path;
        ASSERT_TRUE(EnemyBattleManager::existSuspendedDataFile());
        // Reading the file back proves that it starts out intact, so a refusal in the damage test
        // can only come from the damage.
        ASSERT_FALSE(EnemyBattleManager::readSuspendedDataFile().empty());
    }
    // Looks among the direct children only and gives null when no popup is open.
    static PopupQuestRestart* restartPopup(engine::Node* parent) {
        for (engine::Node* child : parent->children()) {
            if (auto* found = dynamic_cast<PopupQuestRestart*>(child)) return found;
        }
        return nullptr;
    }
};

TEST_F(RoutingTest, TheMainStepPicksTheScreenAndItsTransition) {
    // The expected screen and transition number for each main step. Steps 2 and 5 go home with
    // another transition than 3, 6 and 7, so the screen alone would not tell the cases apart.
    const struct {
        int step;
        const char* screen;
        int type;
        std::function<bool(engine::Node*)> is;
    } cases[] = {
        {-1, "prologue", 0, [](engine::Node* n) { return dynamic_cast<ConversationScene*>(n) != nullptr; }},
        {0, "prologue", 0, [](engine::Node* n) { return dynamic_cast<ConversationScene*>(n) != nullptr; }},
        {1, "name entry", 1, [](engine::Node* n) { return dynamic_cast<TutorialInputNameScene*>(n) != nullptr; }},
        {2, "home", 1, [](engine::Node* n) { return dynamic_cast<HomeScene*>(n) != nullptr; }},
        {3, "home", 0, [](engine::Node* n) { return dynamic_cast<HomeScene*>(n) != nullptr; }},
        {4, "first stage", 0, [](engine::Node* n) { return dynamic_cast<StageSelectScene*>(n) != nullptr; }},
        {5, "home", 1, [](engine::Node* n) { return dynamic_cast<HomeScene*>(n) != nullptr; }},
        {6, "home", 0, [](engine::Node* n) { return dynamic_cast<HomeScene*>(n) != nullptr; }},
        {7, "home", 0, [](engine::Node* n) { return dynamic_cast<HomeScene*>(n) != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " " + c.screen);
        // Deliberately not 1, so that finding 1, 1, 1 after step 4 shows the route set the first
        // stage itself. Setting them again for each case keeps the cases independent.
        StoryManager::getOrCreate()->setContinentId(2);
        StoryManager::getOrCreate()->setAreaId(5);
        StoryManager::getOrCreate()->setStageId(9);
        setMainStep(c.step);
        SceneBase::_sceneReplaceScene = true;
        TitleScene::gotoNextScene();
        // Read before the next frame, while the change is still the one just asked for.
        Pending next = pending();
        EXPECT_TRUE(next.screen && c.is(next.screen));
        EXPECT_EQ(next.type, c.type);
        if (c.step == 4) {
            EXPECT_EQ(StoryManager::getOrCreate()->getContinentId(), 1);
            EXPECT_EQ(StoryManager::getOrCreate()->getAreaId(), 1);
            EXPECT_EQ(StoryManager::getOrCreate()->getStageId(), 1);
        }
        // Step 5 also has to bring the tutorial service up. It is destroyed at the end of each
        // round, so an instance from an earlier case cannot satisfy this check.
        if (c.step == 5) EXPECT_TRUE(TutorialService::hasInstance());
        frames.step();
        TutorialService::destroyInstance();
    }
}

TEST_F(RoutingTest, TheProloguesEndReportsItAndSwitchesAtOnce) {
    setMainStep(0);
    // The delayed answer separates two moments: the switch is asked for at once, but the name
    // entry may not show before the reply is in.
    ASSERT_TRUE(server->script(UserTutorial::kClearProloguePath, R"([{"delayMs": 300, "result": {"main_step": 1}}])"));
    SceneBase::_sceneReplaceScene = true;
    StartRoad::onPrologueEnd();
    Pending next = pending();
    EXPECT_NE(dynamic_cast<TutorialInputNameScene*>(next.screen), nullptr);
    EXPECT_EQ(next.type, kTransitionAnimationCurtain);
    // The name entry shows once the report is answered.
    frames.step(3);
    EXPECT_EQ(running<TutorialInputNameScene>(), nullptr);
    ASSERT_TRUE(waitFor<TutorialInputNameScene>());
    // The step was set to 0 above, so the 1 comes from the scripted reply.
    EXPECT_EQ(StartRoad::mainStep(), 1);
    EXPECT_EQ(server->received(UserTutorial::kClearProloguePath).size(), 1u);
}

TEST_F(RoutingTest, ASuspendedBattleResumesAtOnceBeforeStepSeven) {
    writeSuspendedBattle();
    // Step 6 is the last one that resumes without asking. Without the battle it would lead home,
    // so the load screen below can only come from the file.
    setMainStep(6);
    SceneBase::_sceneReplaceScene = true;
    // The ordinary route is handed over as a fallback and is not taken here.
    StartRoad::proceed(&TitleScene::gotoNextScene);
    Pending next = pending();
    EXPECT_NE(dynamic_cast<BattleEnemyLoadScene*>(next.screen), nullptr);
    EXPECT_EQ(next.type, kTransitionAnimationLoading);
}

// From step 7 the restart popup asks first; giving the battle up goes home through the curtain
// and then deletes the file.
void RoutingTest::giveUp(bool backKey) {
    // The popup takes its texts from the quest entry, so the entry has to be set before proceed
    // opens it.
    setQuestEntry(1001);
    writeSuspendedBattle();
    setMainStep(7);
    SceneBase::_sceneReplaceScene = true;
    StartRoad::proceed(&TitleScene::gotoNextScene);
    EXPECT_EQ(engine::Director::shared().nextScene(), nullptr) << "nothing switches before the answer";
    PopupQuestRestart* popup = nullptr;
    for (engine::Node* child : scene->children()) {
        if (auto* found = dynamic_cast<PopupQuestRestart*>(child)) popup = found;
    }
    ASSERT_NE(popup, nullptr);
    settle(0.8f);
    EXPECT_EQ(text(popup, "popup_frame01_2.Text_1_0"), "草原の入口〜旅立ち");
    EXPECT_EQ(text(popup, "popup_frame01_2.Text_1_0_0"), "") << "a quest outside the event lists";
    if (backKey) {
        touches.back();
    } else {
        shots.shoot(frames, "startup", "quest-restart");
        touches.tapNode(popup->searchChild("button_4"));
    }
    // The answer does not switch in the same call, so up to 60 frames are allowed for the change
    // to appear.
    ASSERT_TRUE(stepUntil([] { return pending().screen != nullptr; }, 60));
    EXPECT_NE(dynamic_cast<HomeScene*>(pending().screen), nullptr);
    EXPECT_EQ(pending().type, kTransitionAnimationCurtain);
    // The file is already gone while the curtain change is still pending.
    EXPECT_FALSE(EnemyBattleManager::existSuspendedDataFile());
}

TEST_F(RoutingTest, FromStepSevenTheRestartPopupAsksAndItsGiveUpButtonGoesHome) { giveUp(false); }

TEST_F(RoutingTest, FromStepSevenTheBackKeyGivesTheBattleUpToo) { giveUp(true); }

TEST_F(RoutingTest, TheRestartPopupNamesTheQuestAndItsEventDifficulty) {
    const struct {
        int questId;
        const char* name;
        const char* difficulty;
    } cases[] = {
        {1001, "草原の入口〜旅立ち", ""},
        {4001, "収穫祭の畑 初級", "Easy"},
        {4002, "収穫祭の畑 上級", "Hard"},
        {4003, "収穫祭の畑 超級", ""},  // in the event's stage without a difficulty of its own
        {999999, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.questId);
        // The entry is set before create, because the popup's texts are read right after it
        // without a frame in between. For 999999, which names no quest, the popup is still made
        // and both texts stay empty.
        setQuestEntry(c.questId);
        PopupQuestRestart* popup = PopupQuestRestart::create();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(popup, "popup_frame01_2.Text_1_0"), c.name);
        EXPECT_EQ(text(popup, "popup_frame01_2.Text_1_0_0"), c.difficulty);
    }
}

TEST_F(RoutingTest, TheRestartPopupsResumeOpensTheBattleLoadScreen) {
    writeSuspendedBattle();
    // A step beyond 7, to show that the question is not tied to step 7 alone.
    setMainStep(9);
    SceneBase::_sceneReplaceScene = true;
    StartRoad::proceed(&TitleScene::gotoNextScene);
    PopupQuestRestart* popup = nullptr;
    for (engine::Node* child : scene->children()) {
        if (auto* found = dynamic_cast<PopupQuestRestart*>(child)) popup = found;
    }
    ASSERT_NE(popup, nullptr);
    settle(0.8f);
    touches.tapNode(popup->searchChild("button_1"));
    ASSERT_TRUE(stepUntil([] { return pending().screen != nullptr; }, 60));
    EXPECT_NE(dynamic_cast<BattleEnemyLoadScene*>(pending().screen), nullptr);
    EXPECT_EQ(pending().type, kTransitionAnimationLoading);
}

// A file that does not read back holds no battle: the player is not asked to resume one built
// from nothing, the road goes on by the main step, and the file goes.
TEST_F(RoutingTest, ADamagedSuspendedBattleIsNotOfferedAndGoes) {
    namespace fs = std::filesystem;
    // Each case spoils a freshly written, readable file in its own way. The battle must be refused
    // whether the bytes, the size or the kind of the entry on disk is wrong.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> damage;
    } cases[] = {
        {"cut", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }},
        {"flipped",
         [](const fs::path& p) {
             std::string bytes = support::TempPaths::readFile(p.string());
             // Always a real change: an 'A' in the middle becomes 'B', and any other byte becomes
             // 'A'. The length stays the same.
             bytes[bytes.size() / 2] = bytes[bytes.size() / 2] == 'A' ? 'B' : 'A';
             std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
         }},
        {"noise",
         [](const fs::path& p) {
             std::string bytes(fs::file_size(p), '\0');
             // A fixed formula instead of random numbers, so each run sees the same bytes: the
             // first is 13, the second (7919 + 13) % 251 = 151. The file keeps its old length.
             for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
             std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
         }},
        {"a folder",
         [](const fs::path& p) {
             fs::remove(p);
             // The inner folder keeps the directory from being empty, so a plain delete cannot
             // remove it.
             fs::create_directories(p / "inside");
         }},
        {"oversized",
         [](const fs::path& p) {
             // Appended to the intact content, so the file exceeds the limit by exactly its former
             // length.
             std::ofstream(p, std::ios::binary | std::ios::app) << std::string(SuspendedBattleFile::kMaxFileBytes, 'A');
         }},
    };
    setQuestEntry(1001);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeSuspendedBattle();
        // The game's path is relative to the writable folder, while the standard library calls
        // need the full one.
        const fs::path file = engine::FileSystem::shared().writablePath() + EnemyBattleManager::getSuspendedDataPath();
        c.damage(file);
        setMainStep(9);
        SceneBase::_sceneReplaceScene = true;
        StartRoad::proceed(&TitleScene::gotoNextScene);
        EXPECT_EQ(restartPopup(scene), nullptr) << "nothing to resume is offered";
        Pending next = pending();
        EXPECT_NE(dynamic_cast<HomeScene*>(next.screen), nullptr) << "the road goes home";
        EXPECT_EQ(next.type, kTransitionAnimationCurtain);
        EXPECT_FALSE(EnemyBattleManager::existSuspendedDataFile());
        // The folder is left out of this check: it may remain on disk as long as it does not count
        // as a battle file. The remove_all below clears it for the next case.
        if (std::string(c.name) != "a folder") EXPECT_FALSE(fs::exists(file)) << "the damaged file is gone";
        fs::remove_all(file);
        frames.step();
    }
    // Before step 7 the battle would resume without a question: it is not entered either.
    writeSuspendedBattle();
    // The cut file stands for the other kinds of damage here.
    cases[0].damage(engine::FileSystem::shared().writablePath() + EnemyBattleManager::getSuspendedDataPath());
    setMainStep(6);
    SceneBase::_sceneReplaceScene = true;
    StartRoad::proceed(&TitleScene::gotoNextScene);
    EXPECT_EQ(dynamic_cast<BattleEnemyLoadScene*>(pending().screen), nullptr);
    EXPECT_NE(dynamic_cast<HomeScene*>(pending().screen), nullptr);
}

TEST_F(RoutingTest, WithoutASuspendedBattleTheRouteRuns) {
    int routed = 0;
    StartRoad::proceed([&routed] { ++routed; });
    // The callback runs within proceed itself, exactly once and without a frame being stepped.
    EXPECT_EQ(routed, 1);
}

}  // namespace
