/*
 * Drives the debug battle launcher through its menu and checks where the items lead: a viewer, a
 * preview, a battle or a socket connection. Each test opens the launcher with openLauncher; most
 * then find an item by tag, tap it and step frames until the expected scene runs. The two
 * server-road tests also count the requests the test server recorded, so they clear its records
 * between opening the launcher and tapping. The battle flag, the quest id and the scene guard are
 * shared by the whole process, so the tests set them to known values first.
 */
#include "DebugTestSupport.h"
#include "battle/rules/BattleManager.h"
#include "battle/rules/EnemyBattleManager.h"
#include "battle/scene/BattleEnemyLoadScene.h"
#include "battle/scene/BattleMainScene.h"
#include "data/master/MainteDataManager.h"
#include "data/user/UserQuestEntry.h"
#include "debug/BishamonTestScene.h"
#include "debug/TestBattleScene.h"
#include "debug/TestLWFConfirmScene.h"
#include "engine/FileSystem.h"
#include "quest/StoryManager.h"
#include "ui/EngineUtils.h"

namespace {

using debugtest::DebugScreenTest;

class TestBattleTest : public DebugScreenTest {
protected:
    void SetUp() override {
        DebugScreenTest::SetUp();
        // Starting from false and 0 makes a later true flag or kDebugQuestId the work of the
        // tapped item, not a value left by an earlier test.
        BattleManager::getOrCreate()->setIsBattleDebug(false);
        StoryManager::getOrCreate()->setQuestId(0);
    }
    void TearDown() override {
        // The suspended battle is a file and outlasts the test; one left behind would change what
        // existSuspendedDataFile tells the next test.
        EnemyBattleManager::removeSuspendedDataFile();
        DebugScreenTest::TearDown();
    }
    TestBattleScene* openLauncher() {
        TestBattleScene* launcher = open<TestBattleScene>(TestBattleScene::kScreenName);
        // EXPECT, because gtest's ASSERT macros only compile in functions returning void. A
        // launcher that failed to open is returned as null for the caller's own ASSERT_NE.
        if (launcher) EXPECT_TRUE(waitForIdle());
        return launcher;
    }
    // Needs the maintenance date, so it is called once the launcher is open. A failed ASSERT
    // leaves only this helper, and the test runs on. The content is an empty object because the
    // check after the tap asks only whether the file exists.
    static void writeSuspendedBattle() {
        const std::string path = EnemyBattleManager::getSuspendedDataPath();
        ASSERT_FALSE(path.empty()) << "the maintenance date names the file";
        engine::FileSystem::shared().createDirectory(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(engine::FileSystem::shared().writeText(path, "{}")) << path;
    }
    // One entry per item, in menu order. An item without a label gives "" so that the positions
    // still line up with the items.
    static std::vector<std::string> labelsOf(const std::vector<engine::MenuItem*>& items) {
        std::vector<std::string> labels;
        for (engine::MenuItem* item : items) {
            engine::Label* found = labelWithTextAny(item);
            labels.push_back(found ? found->text() : "");
        }
        return labels;
    }
    // Searches depth first in child order and returns the first label met, so one deep inside an
    // earlier child wins over a later direct child. The node itself is not tested.
    static engine::Label* labelWithTextAny(engine::Node* node) {
        for (engine::Node* child : node->children()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) return label;
            if (engine::Label* inside = labelWithTextAny(child)) return inside;
        }
        return nullptr;
    }
};

TEST_F(TestBattleTest, FiveItemsInTwoColumnsOfFourAndOneUnderTheMaintenanceDate) {
    TestBattleScene* launcher = openLauncher();
    ASSERT_NE(launcher, nullptr);
    std::vector<engine::MenuItem*> items = menuItems(launcher);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(labelsOf(items),
              (std::vector<std::string>{"LWF確認用", "エネミー戦", "BISHAMON", "エネミー戦(最初から)", "ソケットテスト"}));
    std::vector<int> tags;
    for (engine::MenuItem* item : items) tags.push_back(item->tag());
    EXPECT_EQ(tags, (std::vector<int>{1, 2, 14, 23, 26}));
    const engine::Size visible = EngineUtils::kVisibleSize;
    EXPECT_EQ(items[0]->position(), (engine::Vec2{-0.25f * visible.width, 0.25f * visible.height}));
    // Items 1 to 3 hang below item 0, each lower by the height of the one above plus 20: under an
    // item 40 high the next sits 60 lower. Item 4 starts again at the top height with x mirrored.
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_FLOAT_EQ(items[i]->position().x, items[0]->position().x);
        EXPECT_FLOAT_EQ(items[i]->position().y, items[i - 1]->position().y - items[i - 1]->contentSize().height - 20);
    }
    EXPECT_EQ(items[4]->position(), (engine::Vec2{0.25f * visible.width, 0.25f * visible.height})) << "a second column";
    EXPECT_NE(labelWithText(launcher, "45"), nullptr);
    EXPECT_FALSE(MainteDataManager::getOrCreate()->getLastDate().empty());
    shoot("test-battle");
}

TEST_F(TestBattleTest, EnemyBattleRunsTheDebugRoadAgainstTheServerIntoABattle) {
    TestBattleScene* launcher = openLauncher();
    ASSERT_NE(launcher, nullptr);
    // Drops whatever was requested while the launcher opened, so the counts below belong to the
    // tap alone.
    ASSERT_TRUE(server->clearRecords());
    tapItem(itemByTag(launcher, TestBattleScene::kTagEnemyBattle));
    EXPECT_TRUE(BattleManager::getOrCreate()->getIsBattleDebug());
    ASSERT_TRUE(stepUntil([] { return running<BattleMainScene>() && support::ScreenSteps::switchDone(); }, 3000));
    EXPECT_EQ(StoryManager::getOrCreate()->getQuestId(), BattleEnemyLoadScene::kDebugQuestId) << "the fixed test quest";
    const auto entries = server->received(UserQuestEntry::kEntryPath);
    // ASSERT rather than EXPECT, since entries[0] is read next.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].data.find("\"quest_id\":1001"), std::string::npos) << entries[0].data;
    // Registration and test play data belong to the road of a new device, so neither may be
    // requested here.
    EXPECT_TRUE(server->received("/user/regist_conf.php").empty()) << "the device has an account";
    EXPECT_TRUE(server->received(BattleEnemyLoadScene::kCreateTestPlayDataPath).empty());
    EXPECT_GT(BattleManager::getOrCreate()->getCharacterMax(BattleBase::kCharaTypeParty), 0);
}

TEST_F(TestBattleTest, ANewDeviceRegistersGetsTheTestPlayDataAndFightsWithItsParty) {
    // The manager is rebuilt with an empty account before the launcher opens, so all that follows
    // runs on a device without one and has to register.
    RegistManager::destroyInstance();
    RegistManager::getOrCreate()->useAccountInMemory("");
    TestBattleScene* launcher = openLauncher();
    ASSERT_NE(launcher, nullptr);
    ASSERT_TRUE(server->clearRecords());
    tapItem(itemByTag(launcher, TestBattleScene::kTagEnemyBattle));
    ASSERT_TRUE(stepUntil([] { return running<BattleMainScene>() && support::ScreenSteps::switchDone(); }, 3000));
    EXPECT_EQ(server->received("/user/regist_conf.php").size(), 1u);
    const auto testData = server->received(BattleEnemyLoadScene::kCreateTestPlayDataPath);
    ASSERT_EQ(testData.size(), 1u);
    EXPECT_EQ(testData[0].code, 1);
    EXPECT_EQ(server->received(UserQuestEntry::kEntryPath).size(), 1u);
    EXPECT_GT(BattleManager::getOrCreate()->getCharacterMax(BattleBase::kCharaTypeParty), 0)
        << "the test account's party, given to the new one";
}

TEST_F(TestBattleTest, TheTwoEnemyBattlesDifferOnlyInDeletingTheSuspendedBattle) {
    for (int tag : {TestBattleScene::kTagEnemyBattle, TestBattleScene::kTagEnemyBattleFromStart}) {
        SCOPED_TRACE(tag);
        // The first round leaves the flag true; without this reset the second round's check would
        // pass even if its item did nothing.
        BattleManager::getOrCreate()->setIsBattleDebug(false);
        TestBattleScene* launcher = openLauncher();
        ASSERT_NE(launcher, nullptr);
        // Written after the launcher is open and right before the tap, so a missing file
        // afterwards is the tap's doing.
        writeSuspendedBattle();
        tapItem(itemByTag(launcher, tag));
        // The expected value follows the tag: true for kTagEnemyBattle, which keeps the file, and
        // false for kTagEnemyBattleFromStart, which deletes it.
        EXPECT_EQ(EnemyBattleManager::existSuspendedDataFile(), tag == TestBattleScene::kTagEnemyBattle);
        EXPECT_TRUE(BattleManager::getOrCreate()->getIsBattleDebug());
        // The load scene has to be caught first, because the battle scene takes its place.
        EXPECT_TRUE(stepUntil([] { return running<BattleEnemyLoadScene>() != nullptr; })) << "the load scene, either way";
        ASSERT_TRUE(stepUntil([] { return running<BattleMainScene>() && support::ScreenSteps::switchDone(); }, 3000));
    }
}

TEST_F(TestBattleTest, TheSocketTestConnectsTheTestNamespaceAndASecondPressReusesIt) {
    TestBattleScene* launcher = openLauncher();
    ASSERT_NE(launcher, nullptr);
    tapItem(itemByTag(launcher, TestBattleScene::kTagSocketTest));
    QfnSocketIOClient* client = QfnSocketIO::getOrCreate()->client(TestBattleScene::kSocketPath);
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(support::waitForWorkers([client] {
        // The wait drains the main-thread queue itself, so work the connection hands to the main
        // thread can run while the test waits on that thread.
        engine::MainThreadQueue::shared().runPending();
        return client->getState() == QfnSocketIOClient::ConnectState::Connected;
    }));
    tapItem(itemByTag(launcher, TestBattleScene::kTagSocketTest));
    // The same pointer and a count of one together show that the second press neither replaced the
    // client nor added another.
    EXPECT_EQ(QfnSocketIO::getOrCreate()->client(TestBattleScene::kSocketPath), client) << "the open connection";
    EXPECT_EQ(QfnSocketIO::getOrCreate()->clientCount(), 1u);
    EXPECT_EQ(running<TestBattleScene>(), launcher) << "the launcher stays";
}

TEST_F(TestBattleTest, TheViewerAndThePreviewOpenPastTheOncePerScreenGuard) {
    // The lambdas capture nothing, so they convert to plain function pointers and fit this table.
    const std::pair<int, bool (*)()> cases[] = {
        {TestBattleScene::kTagLwf, [] { return running<TestLWFConfirmScene>() != nullptr; }},
        {TestBattleScene::kTagBishamon, [] { return running<BishamonTestScene>() != nullptr; }},
    };
    for (const auto& [tag, arrived] : cases) {
        SCOPED_TRACE(tag);
        TestBattleScene* launcher = openLauncher();
        ASSERT_NE(launcher, nullptr);
        // Both items must reach their scene although the guard is false, and must leave it false.
        SceneBase::_sceneReplaceScene = false;
        tapItem(itemByTag(launcher, tag));
        EXPECT_FALSE(SceneBase::_sceneReplaceScene) << "the guard is left as it was";
        EXPECT_TRUE(stepUntil([&] { return arrived() && support::ScreenSteps::switchDone(); }, 1500));
        // The guard is static: it goes back to true before the next round opens the launcher, and
        // for the tests that follow.
        SceneBase::_sceneReplaceScene = true;
    }
}

}  // namespace
