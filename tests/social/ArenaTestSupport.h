#pragma once

#include <string>

#include "FriendScreenTestSupport.h"
#include "battle/rules/PlayerBattleManager.h"
#include "core/QfnSocketIO.h"
#include "data/master/MatchClassMaster.h"
#include "data/user/UserCharacter.h"
#include "data/user/UserData.h"
#include "data/user/UserMatch.h"
#include "data/user/UserParty.h"
#include "data/user/UserTutorial.h"
#include "engine/MainThread.h"
#include "engine/network/SocketIOClient.h"
#include "home/HomeSceneServices.h"
#include "lib/AppUtils.h"
#include "quest/ArenaDeparture.h"
#include "quest/StoryManager.h"
#include "social/ArenaManager.h"
#include "social/SocialServices.h"

namespace socialtest {

// The arena as the player of the fixture account "arena" meets it, against the local server and
// its real-time peer: the standing the server holds, the class masters, the arena services and
// screens installed as at launch; the result screen and home are doubles.
class ArenaTest : public FriendScreenTest {
protected:
    static void SetUpTestSuite() {
        server = new support::LocalServer(support::LocalServer::Options{true, "", ""});
        if (!server->start()) FAIL() << server->error();
    }
    static void TearDownTestSuite() { support::SuiteServer::stop(server); }

    void SetUp() override {
        FriendScreenTest::SetUp();
        ASSERT_GT(server->realtimePort(), 0);
        engine::Layer* overlay = engine::Layer::create();
        engine::Director::shared().setNotificationNode(overlay);
        overlay->onEnter();
        QfnSocketIO::destroyInstance();
        QfnSocketIO::createInstance();
        SocialServices::install();
        makers.install({ArenaManager::kArenaResultScreen}, false);
        ArenaManager::destroyInstance();
        load<MatchClassMaster>(fixture("tables/master/match_class_master.json"));
        playArena("arena");
    }
    void TearDown() override {
        ArenaManager::destroyInstance();
        PlayerBattleManager::destroyInstance();
        QfnSocketIO::destroyInstance();
        engine::net::SocketIOClient::disconnectAll();
        engine::MainThreadQueue::shared().runPending();
        ArenaDeparture::install(nullptr);
        StoryManager::setArenaKindAnswer({});
        PlayerBattleManager::setRelayMaker({});
        AppUtils::setVersusRoute(nullptr);
        HomeSceneServices::install({});
        UserMatch::destroyInstance();
        UserData::destroyInstance();
        UserParty::destroyInstance();
        UserCharacter::destroyInstance();
        UserTutorial::destroyInstance();
        MatchClassMaster::destroyInstance();
        StoryManager::destroyInstance();
        engine::Director::shared().setNotificationNode(nullptr);
        FriendScreenTest::TearDown();
    }

    // Plays the account: its status and arena standing as the server answers them.
    void playArena(const std::string& account) {
        play(account);
        ASSERT_TRUE(UserMatch::getOrCreate()->initRequest());
        ASSERT_TRUE(waitForIdle());
        ASSERT_NE(UserMatch::getOrCreate()->getValue(), nullptr);
    }
    // A world match started, its socket connected.
    ArenaManager* worldMatch() {
        bool connected = false;
        ArenaManager* arena = ArenaManager::getOrCreate();
        arena->init(ArenaManager::kPlayKindWorld, [&] { connected = true; });
        EXPECT_TRUE(stepUntil([&] { return connected; }, 300));
        return arena;
    }
    // The real-time peer's word on a room the matching made, as it reports the end of the room's
    // battle to the server, which pays the result by it: won or lost, whether the player's side
    // all stood (`alive`) and whether the opponent's party all fell (`cleared`).
    static bool reportRoomEnd(const std::string& key, bool won, bool alive, bool cleared) {
        const std::string statuses = std::string(R"({"3":{"1":{"hp":)") + (alive ? "1" : "0") +
                                     R"(}},"4":{"1":{"hp":)" + (cleared ? "0" : "1") + "}}}";
        return server
                   ->control("/__control/room_result", R"({"key":")" + key + R"(","result":)" + (won ? "1" : "2") +
                                                           R"(,"chara_status":)" + statuses + "}")
                   .first == 200;
    }
    // A world match the server made a room for (the peer has joined it) and whose battle the
    // peer reports ended so; the manager still to be told the outcome, as the battle tells it.
    ArenaManager* playedMatch(bool won, bool alive, bool cleared) {
        ArenaManager* arena = worldMatch();
        arena->worldMatchingRequest();
        EXPECT_TRUE(stepUntil([] { return ArenaManager::_instance && ArenaManager::_instance->isMatching(); }, 300));
        EXPECT_TRUE(PlayerBattleManager::_instance &&
                    reportRoomEnd(PlayerBattleManager::_instance->getRoomKey(), won, alive, cleared));
        return arena;
    }
    std::string shootArena(const std::string& name) { return shots.shoot(frames, "arena", name); }
};

}  // namespace socialtest
