#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleSceneBFixture.h"
#include "battle/rules/PlayerBattleManager.h"
#include "battle/scene/BattlePlayerLoadScene.h"
#include "battle/view/AttackButton.h"
#include "engine/Director.h"
#include "core/QfnSocketIO.h"
#include "engine/MainThread.h"
#include "engine/network/SocketIOClient.h"
#include "social/SocketIOBattleRelay.h"
#include "support/LocalServer.h"
#include "support/TouchInjector.h"
#include "support/Workers.h"

namespace {

using namespace battlescenetest;

// An arena battle's input against the local server's real-time peer, which answers a turn for
// the choices it receives.
class BattleArenaInputTest : public PhaseLogTest {
protected:
    static void SetUpTestSuite() {
        peer = new support::LocalServer(support::LocalServer::Options{true, "", ""});
        if (!peer->start()) FAIL() << peer->error();
    }
    static void TearDownTestSuite() {
        delete peer;
        peer = nullptr;
    }
    void SetUp() override {
        PhaseLogTest::SetUp();
        ASSERT_TRUE(peer && peer->running() && peer->realtimePort() > 0);
        ASSERT_TRUE(peer->reset());
        peer->pointSettingsHere();
        QfnSocketIO::destroyInstance();
        QfnSocketIO::createInstance();
        PlayerBattleManager::setRelayMaker([] { return std::make_unique<SocketIOBattleRelay>(); });
    }
    void TearDown() override {
        PlayerBattleManager::destroyInstance();
        PlayerBattleManager::setRelayMaker(nullptr);
        QfnSocketIO::destroyInstance();
        engine::net::SocketIOClient::disconnectAll();
        engine::MainThreadQueue::shared().runPending();
        PhaseLogTest::TearDown();
    }
    inline static support::LocalServer* peer = nullptr;
};

TEST_F(BattleArenaInputTest, ThePhaseWaitsForTheServersTurn) {
    story().setQuestId(1002);
    loadBattle(1002, "1:2");
    BattleManager* manager = BattleManager::getOrCreate();
    manager->setIsEnemyBattle(false);
    manager->setActionOrderCurrentData();
    BattleMainScene* scene = openBattle();
    ASSERT_NE(scene, nullptr);

    PlayerBattleManager* relay = PlayerBattleManager::getOrCreate();
    bool connected = false;
    relay->connect([] {}, [&] { connected = true; });
    ASSERT_TRUE(support::waitForWorkers([&] { return connected; }));
    relay->setRoomKey("room-a");
    bool joined = false;
    relay->emitJoin([&] { joined = true; });
    ASSERT_TRUE(support::waitForWorkers([&] { return joined; }));

    // Every member attacks, by taps on ATK; the last choice sends the turn.
    ASSERT_TRUE(stepUntilPhase("inputStart"));
    ASSERT_TRUE(frames.stepUntil(
        [&] {
            if (saw("inputComplete")) return true;
            if (scene->getAttackButton()->getEnabled()) touches.tapNode(scene->getAttackButton());
            return false;
        },
        30 * 20));
    frames.step();  // the completion, installed by the last tap, runs
    EXPECT_EQ(scene->getSceneState(), nullptr) << "waiting for the server";
    EXPECT_TRUE(manager->getOrderData().empty());
    EXPECT_EQ(scene->getInputState(), S::kInputStateWait);
    ASSERT_TRUE(support::waitForWorkers([&] { return !manager->getOrderData().empty(); }));
    EXPECT_EQ(scene->getSceneState(), &S::actionInit);
    EXPECT_EQ(scene->getInputState(), S::kInputStateNone);
    EXPECT_EQ(manager->getOrderData().size(), relay->getOrderData().size());
}

}  // namespace

namespace {

using namespace battlescenetest;

// What the arena sends, heard on its way to the real relay.
class HearingRelay : public PlayerBattleManager::Relay {
public:
    explicit HearingRelay(std::vector<std::string>* sent) : sent_(sent) {}
    void connect(const std::string& path, ConnectCallback callback) override { relay_.connect(path, std::move(callback)); }
    bool on(const std::string& event, EventHandler handler) override { return relay_.on(event, std::move(handler)); }
    bool emit(const std::string& event, const engine::ValueMap& params) override {
        sent_->push_back(event);
        return relay_.emit(event, params);
    }
    std::string getSocketId() const override { return relay_.getSocketId(); }
    void close() override { relay_.close(); }

private:
    SocketIOBattleRelay relay_;
    std::vector<std::string>* sent_;
};

class BattleArenaLoadTest : public BattleArenaInputTest {
protected:
    void SetUp() override {
        BattleArenaInputTest::SetUp();
        PlayerBattleManager::setRelayMaker([this] { return std::make_unique<HearingRelay>(&sent); });
    }
    std::vector<std::string> sent;
};

TEST_F(BattleArenaLoadTest, TheLoadSceneJoinsOnceConnectedAndTheBattleOpensWithTheMatch) {
    PlayerBattleManager::getOrCreate()->setRoomKey("room-load");
    // Held here until it is shown: the release pool drains between the frames.
    engine::Handle<engine::Scene> loadScene(SceneBase::makeScene<BattlePlayerLoadScene>());
    ASSERT_NE(loadScene.get(), nullptr);
    auto* load = dynamic_cast<BattlePlayerLoadScene*>(loadScene->childByTag(SceneBase::kSceneTag));
    ASSERT_NE(load, nullptr);
    EXPECT_FALSE(load->sceneLoading()) << "waiting for the room";
    ASSERT_TRUE(support::waitForWorkers([&] { return load->sceneLoading(); }));
    EXPECT_EQ(sent, std::vector<std::string>{"join"}) << "join went out from the connection";
    BattleManager* manager = BattleManager::getOrCreate();
    EXPECT_FALSE(manager->getIsEnemyBattle());
    EXPECT_FALSE(manager->getContinueEnabled());
    EXPECT_EQ(manager->getBgId(), 1u);
    EXPECT_EQ(manager->getBgSkyId(), 1u);
    EXPECT_EQ(manager->getCharacterStatus(BattleBase::kCharaTypeParty).size(), 2u);
    EXPECT_EQ(manager->getCharacterStatus(BattleBase::kCharaTypeEnemy).size(), 2u);

    // Shown, it switches to the battle once however many frames run.
    engine::Director::shared().replaceScene(loadScene.get());
    frames.step(3);
    ASSERT_TRUE(frames.stepUntil([] {
        engine::Scene* running = engine::Director::shared().runningScene();
        return running && dynamic_cast<BattleMainScene*>(running->childByTag(SceneBase::kSceneTag));
    }, 300));
    auto* battle = dynamic_cast<BattleMainScene*>(engine::Director::shared().runningScene()->childByTag(SceneBase::kSceneTag));
    ASSERT_NE(battle->getMatchStartLWF(), nullptr);
    ASSERT_TRUE(frames.stepUntil([&] { return saw("beginEntryPlayerBattle"); }, 300));
    ASSERT_TRUE(stepUntilPhase("inputStart"));
    for (int uniqueId : {1, 2}) EXPECT_TRUE(manager->isCharacterExist(BattleBase::kCharaTypeParty, uniqueId));
    // A turn: the choices, made by taps on ATK, go out as "battle" and the peer's answer is played.
    ASSERT_TRUE(frames.stepUntil(
        [&] {
            if (saw("inputComplete")) return true;
            if (battle->getAttackButton()->getEnabled()) touches.tapNode(battle->getAttackButton());
            return false;
        },
        30 * 20));
    ASSERT_TRUE(support::waitForWorkers([&] { return !manager->getOrderData().empty(); }));
    EXPECT_EQ(sent, (std::vector<std::string>{"join", "battle"}));
    EXPECT_EQ(battle->getSceneState(), &S::actionInit);
}

}  // namespace
