#include <gtest/gtest.h>

#include <memory>

#include "BattleSceneBFixture.h"
#include "battle/rules/PlayerBattleManager.h"
#include "core/QfnSocketIO.h"
#include "engine/MainThread.h"
#include "engine/network/SocketIOClient.h"
#include "social/SocketIOBattleRelay.h"
#include "support/LocalServer.h"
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
    scene->setSceneState(nullptr);

    PlayerBattleManager* relay = PlayerBattleManager::getOrCreate();
    bool connected = false;
    relay->connect([] {}, [&] { connected = true; });
    ASSERT_TRUE(support::waitForWorkers([&] { return connected; }));
    relay->setRoomKey("room-a");
    bool joined = false;
    relay->emitJoin([&] { joined = true; });
    ASSERT_TRUE(support::waitForWorkers([&] { return joined; }));

    scene->setInputState(S::kInputStateWait);
    for (const auto& [uniqueId, index] : manager->getPartyOrderIndex()) {
        scene->inputCommon(uniqueId, BattleBase::kActionTypeAttack, 1);
    }
    phases.clear();
    scene->setSceneState(&S::inputComplete);
    frames.step();
    EXPECT_EQ(scene->getSceneState(), nullptr) << "waiting for the server";
    EXPECT_TRUE(manager->getOrderData().empty());
    EXPECT_EQ(scene->getInputState(), S::kInputStateWait);
    ASSERT_TRUE(support::waitForWorkers([&] { return !manager->getOrderData().empty(); }));
    EXPECT_EQ(scene->getSceneState(), &S::actionInit);
    EXPECT_EQ(scene->getInputState(), S::kInputStateNone);
    EXPECT_EQ(manager->getOrderData().size(), relay->getOrderData().size());
}

}  // namespace
