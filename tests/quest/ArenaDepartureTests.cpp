/*
 * Drives the arena side of the departure screen from the tap on the button to the battle's load
 * screen, and also through time-out, invitation, joining by link, return and a dropped connection.
 * Matching uses two channels: an HTTP request yields a room key, then the room is joined over the
 * socket, whose answers move ArenaManager and the overlays on. Much of this state sits in
 * singletons and static hooks, so SetUp rebuilds it and TearDown takes it apart in order. The
 * screens that would follow are doubles, which record their calls and arguments.
 */
#include <gtest/gtest.h>

#include "QuestTestSupport.h"
#include "battle/rules/PlayerBattleManager.h"
#include "core/QfnSocketIO.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/MainThread.h"
#include "engine/Scene.h"
#include "engine/network/SocketIOClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lib/StrUtils.h"
#include "quest/ArenaDeparture.h"
#include "quest/PageViewPartyIcon.h"
#include "quest/QuestLeaveScene.h"
#include "quest/QuestLeaveSceneLayer.h"
#include "social/ArenaManager.h"
#include "social/FlashArenaMatch.h"
#include "social/FlashArenaVS.h"
#include "social/PopUpArena.h"
#include "social/SocialScreens.h"
#include "social/SocialServices.h"
#include "support/SceneQuery.h"
#include "ui/MainCharacterIcon.h"

namespace {

using namespace questtest;

// The departure screen's arena branch for the account "story-map", against the local server and
// its real-time peer: the match kinds as the arena entrance and the friend-battle link start
// them ("arena-leave:KIND[:KEY]").
class ArenaDepartureTest : public QuestScreenTest {
protected:
    static void SetUpTestSuite() {
        // This suite builds its server itself and passes the options directly; SetUp then requires
        // a real-time port, because every match here depends on the socket peer.
        server = new support::LocalServer(support::LocalServer::Options{true, ""});
        if (!server->start()) FAIL() << server->error();
    }
    static void TearDownTestSuite() { support::SuiteServer::stop(server); }

    void SetUp() override {
        QuestScreenTest::SetUp();
        ASSERT_GT(server->realtimePort(), 0);
        engine::Layer* overlay = engine::Layer::create();
        // The overlay hangs on the shared director and not on the scene, so it does not go away
        // with the scene and TearDown has to detach it.
        engine::Director::shared().setNotificationNode(overlay);
        overlay->onEnter();
        QfnSocketIO::destroyInstance();
        QfnSocketIO::createInstance();
        SocialServices::install();
        installSocialScreens();
        // The doubles answer no scene, so the departure screen keeps running after it asks for
        // another one, and a test can count the requests.
        makers.install({"arena-entrance", "arena-battle", "esoteric", "friend-select"});
        ArenaManager::destroyInstance();
        engine::Application::shared().reset();
    }
    void TearDown() override {
        ArenaManager::destroyInstance();
        PlayerBattleManager::destroyInstance();
        QfnSocketIO::destroyInstance();
        engine::net::SocketIOClient::disconnectAll();
        // Once the managers are gone and the sockets closed, whatever is still queued for the main
        // thread runs here, and not during the next test's frames.
        engine::MainThreadQueue::shared().runPending();
        ArenaDeparture::install(nullptr);
        StoryManager::setArenaKindAnswer({});
        PlayerBattleManager::setRelayMaker({});
        engine::Director::shared().setNotificationNode(nullptr);
        engine::Application::shared().reset();
        QuestScreenTest::TearDown();
    }
    // The key is passed on only when there is one, so a world match or an invitation opens with
    // "kind" alone.
    QuestLeaveScene* openArena(int kind, const std::string& key = "") {
        SceneArgs args{{"kind", Value(kind)}};
        if (!key.empty()) args["key"] = Value(key);
        return open<QuestLeaveScene>(kArenaLeaveScreen, args);
    }
    // Looks up the running screen anew on each call. A missing screen or label reads as an empty
    // string, which no expected text here equals.
    std::string text(const std::string& path) const {
        QuestLeaveScene* screen = running<QuestLeaveScene>();
        auto* label = screen ? screen->layer()->searchChild<engine::ui::Text>(path) : nullptr;
        return label ? label->string() : "";
    }
    template <class T>
    static T* find() {
        // Searches by type and gives the first match or null, so the tests also use null to mean
        // that no such overlay is up.
        auto found = support::SceneQuery::findAll([](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; });
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }
    void tapDeparture(QuestLeaveScene* screen) { touches.tapNode(screen->layer()->searchChild("add_button")); }
};

TEST_F(ArenaDepartureTest, AWorldMatchWaitsForTheSocketMatchesPlaysTheVersusAndPrepares) {
    QuestLeaveScene* screen = openArena(ArenaManager::kPlayKindWorld);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isWatchingConnection()) << "ready once the socket is connected";
    ASSERT_NE(PlayerBattleManager::_instance, nullptr);
    // The screen has already connected the relay by the time it is handed back, so a test may tap
    // the departure button without waiting.
    EXPECT_EQ(PlayerBattleManager::_instance->getClient()->getState(), PlayerBattleManager::Relay::kStateConnected);
    EXPECT_TRUE(server->received("/user/update_check.php").empty()) << "no update check for a match";
    // The match's layout: its name, the own icon, no quest and no cost.
    const std::string base = QuestLeaveSceneLayer::kBaseFrame;
    EXPECT_EQ(text(base + "arena_name"), "全国対戦");
    EXPECT_EQ(text("add_button.text"), "対戦");
    EXPECT_FALSE(shown(screen->layer(), base + "story_name"));
    EXPECT_FALSE(shown(screen->layer(), base + "actpt"));
    EXPECT_FALSE(shown(screen->layer(), base + "friend_icon"));
    bool ownIcon = false;
    for (engine::Node* node : screen->layer()->searchChild("setting_bg.base_frame")->children()) {
        // The type alone does not single out the player's own icon, so its place in the frame is
        // compared too.
        ownIcon = ownIcon || (dynamic_cast<MainCharacterIcon*>(node) && node->position() == engine::Vec2(50, 37));
    }
    EXPECT_TRUE(ownIcon);
    shots.shoot(frames, "departure", "arena-world");

    tapDeparture(screen);
    frames.step();
    EXPECT_NE(find<FlashArenaMatch>(), nullptr) << "the matching overlay";
    ASSERT_TRUE(stepUntil([this] { return !server->received(ArenaManager::kWorldMatchingPath).empty(); }));
    // The reply's room is joined over the socket; the peer's answer makes the match.
    ASSERT_TRUE(stepUntil([] { return ArenaManager::getOrCreate()->isMatching(); }, 300));
    // The room the server made, against an opponent it found among its players.
    const std::string room = PlayerBattleManager::_instance->getRoomKey();
    // rfind with position 0 can match only at the start, so this is a prefix test; the key is
    // printed if it fails.
    EXPECT_EQ(room.rfind("world-", 0), 0u) << room;
    EXPECT_NE(ArenaManager::getOrCreate()->getHostOwnId(), 0);
    FlashArenaMatch* overlay = find<FlashArenaMatch>();
    ASSERT_NE(overlay, nullptr);
    // The overlay notices the match in its own update, so it gets a few frames to change state
    // after ArenaManager reports the match.
    ASSERT_TRUE(stepUntil([overlay] { return overlay->getState() == FlashArenaMatch::kStateFound; }, 5));
    EXPECT_EQ(overlay->statusLabel()->text(), FlashArenaMatch::kFoundText);
    EXPECT_EQ(overlay->countLabel(), nullptr);
    // Two seconds later the versus animation, and at its end the preparation.
    frames.step(FlashArenaMatch::kFoundFrames - 2);
    EXPECT_EQ(find<FlashArenaVS>(), nullptr);
    ASSERT_TRUE(stepUntil([] { return find<FlashArenaVS>() != nullptr; }, 5));
    ASSERT_TRUE(stepUntil([] { return ArenaManager::getOrCreate()->getPreparation(); }, 300))
        << "the peer answered the preparation";
    // Its answer starts the match: the arena battle's load screen, for the room, once.
    ASSERT_TRUE(stepUntil([this] { return makers.count("arena-battle") > 0; }, 30));
    // The load screen has been asked for by now, and the extra frames would show a second request.
    frames.step(30);
    ASSERT_EQ(makers.count("arena-battle"), 1);
    // The room key has to reach the battle unchanged, since both players meet under it.
    EXPECT_EQ(makers.calls.back().args.at("room").asString(), room);
    EXPECT_EQ(makers.count("arena-entrance"), 0) << "the connection watch stood down";
}

// No opponent comes: the room's answer is not heard here, so the overlay's minute runs out. The
// cancel goes out with the room key and the failure popup opens; its retry closes it before the
// new overlay stands.
TEST_F(ArenaDepartureTest, AMatchingTimeOutCancelsAndTheRetryClosesThePopupFirst) {
    QuestLeaveScene* screen = openArena(ArenaManager::kPlayKindWorld);
    ASSERT_NE(screen, nullptr);
    // Cleared before the tap, so that no answer to the join can slip through and make the match.
    PlayerBattleManager::setListener(nullptr);
    tapDeparture(screen);
    frames.step();
    FlashArenaMatch* overlay = find<FlashArenaMatch>();
    ASSERT_NE(overlay, nullptr);
    // The overlay takes itself off the scene when time runs out, and its state and parent are read
    // after that.
    engine::Handle<FlashArenaMatch> held(overlay);
    EXPECT_EQ(overlay->countLabel()->text(), FlashArenaMatch::countText(60));
    // The room the server made for this match.
    ASSERT_TRUE(stepUntil([] { return !PlayerBattleManager::_instance->getRoomKey().empty(); }));
    const std::string room = PlayerBattleManager::_instance->getRoomKey();
    // The countdown runs from 60 to 0. The limit of 1900 frames leaves room for up to 31 frames a
    // count, as 60 x 31 is 1860.
    ASSERT_TRUE(stepUntil([overlay] { return overlay->countLabel()->text() == FlashArenaMatch::countText(0); }, 1900));
    // Reaching 0 on the label is not yet the time-out: the cancel goes out with the change of
    // state, which may take up to 40 more frames.
    EXPECT_TRUE(server->received(ArenaManager::kWorldMatchingCancelPath).empty());
    ASSERT_TRUE(stepUntil([overlay] { return overlay->getState() == FlashArenaMatch::kStateTimedOut; }, 40));
    EXPECT_EQ(overlay->parent(), nullptr) << "the overlay ended";
    ASSERT_TRUE(stepUntil([this] { return !server->received(ArenaManager::kWorldMatchingCancelPath).empty(); }));
    EXPECT_EQ(sent(ArenaManager::kWorldMatchingCancelPath).at("key").asString(), room);
    CSPopup* failure = screen->arenaMatchingFailurePopup();
    ASSERT_NE(failure, nullptr);
    EXPECT_TRUE(failure->isOpen());
    // The popup's buttons need time to arrive before a tap can land on them.
    settle(1.0f);
    touches.tapNode(failure->searchChild("retry_button"));
    frames.step();
    EXPECT_FALSE(failure->isOpen()) << "closed before the new overlay";
    EXPECT_NE(find<FlashArenaMatch>(), nullptr);
    // Two requests in all, the first attempt and the retry, so the retry asks for a new room and
    // does not reuse the cancelled one.
    ASSERT_TRUE(stepUntil([this] { return server->received(ArenaManager::kWorldMatchingPath).size() == 2; }));
}

// An invitation: the button opens the invitation popup, whose button asks for a room and shares
// the invitation link with the room key as its own query value.
TEST_F(ArenaDepartureTest, AFriendInvitationSharesTheRoomKeyEncodedInTheLink) {
    QuestLeaveScene* screen = openArena(ArenaManager::kPlayKindFriendHost);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(std::string(QuestLeaveSceneLayer::kBaseFrame) + "arena_name"), "フレンド対戦");
    EXPECT_EQ(text("add_button.text"), "招待");
    tapDeparture(screen);
    frames.step();
    CSPopup* invite = screen->arenaFriendBattlePopup();
    ASSERT_NE(invite, nullptr);
    EXPECT_TRUE(invite->isOpen());
    // An invitation starts no matching by itself, so no overlay may appear at this point.
    EXPECT_EQ(find<FlashArenaMatch>(), nullptr);
    settle(1.0f);
    touches.tapNode(invite->searchChild("add_button"));
    // Application records the addresses it is asked to open, so the shared link can be read back
    // here.
    ASSERT_TRUE(stepUntil([] { return !engine::Application::shared().openedUrls().empty(); }));
    EXPECT_FALSE(invite->isOpen());
    ASSERT_EQ(server->received(QuestLeaveScene::kFriendMatchingPath).size(), 1u);
    // The key holds a space and an ampersand on purpose. Encoded, it becomes "friend+room%261";
    // left raw, the ampersand would end the "key" value and the friend would get the wrong room.
    const std::string expected = QuestLeaveScene::invitationUrl("friend room&1");
    EXPECT_NE(expected.find("/socketio/check.php?key=friend+room%261"), std::string::npos) << expected;
    // The whole link is encoded a second time, because it travels as the text of another link. The
    // "%26" inside it becomes "%2526", and one decoding gives back the working invitation.
    EXPECT_EQ(engine::Application::shared().openedUrls().back(),
              "http://line.me/R/msg/text/?" + qfn::StrUtils::urlEncode(expected));
}

// Joined by a friend's link: the departure joins the room and waits without a limit.
TEST_F(ArenaDepartureTest, AJoinedRoomsDepartureEmitsJoin) {
    QuestLeaveScene* screen = openArena(ArenaManager::kPlayKindFriendJoin, "friend-room-9");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(std::string(QuestLeaveSceneLayer::kBaseFrame) + "arena_name"), "フレンド対戦");
    EXPECT_EQ(text("add_button.text"), "対戦");
    tapDeparture(screen);
    frames.step();
    FlashArenaMatch* overlay = find<FlashArenaMatch>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->countLabel(), nullptr) << "a joined room waits without a limit";
    ASSERT_TRUE(stepUntil([] { return ArenaManager::getOrCreate()->isMatching(); }, 300)) << "join was emitted";
    // The key from the link is used as it is, and no HTTP matching request is made, as the room
    // exists already.
    EXPECT_EQ(PlayerBattleManager::_instance->getRoomKey(), "friend-room-9");
    EXPECT_TRUE(server->received(ArenaManager::kWorldMatchingPath).empty());
}

// A joined room's return asks first; the confirmation leaves for the arena entrance.
TEST_F(ArenaDepartureTest, AJoinedRoomsReturnAsksBeforeLeaving) {
    QuestLeaveScene* screen = openArena(ArenaManager::kPlayKindFriendJoin, "friend-room-9");
    ASSERT_NE(screen, nullptr);
    touches.tapNode(screen->layer()->searchChild("return_button"));
    frames.step();
    CSPopup* leave = screen->arenaFriendLeavePopup();
    ASSERT_NE(leave, nullptr);
    EXPECT_TRUE(leave->isOpen());
    // Opening the question must not leave the screen yet; the confirming tap below does that.
    EXPECT_EQ(makers.count("arena-entrance"), 0);
    settle(1.0f);
    touches.tapNode(leave->searchChild("add_button"));
    ASSERT_TRUE(stepUntil([this] { return makers.count("arena-entrance") == 1; }));
}

TEST_F(ArenaDepartureTest, AWorldMatchsReturnLeavesAtOnce) {
    QuestLeaveScene* screen = openArena(ArenaManager::kPlayKindWorld);
    ASSERT_NE(screen, nullptr);
    touches.tapNode(screen->layer()->searchChild("return_button"));
    frames.step();
    EXPECT_EQ(makers.count("arena-entrance"), 1);
    // The leave popup exists for a world match too, but it stays closed, as no friend is waiting
    // in the room.
    EXPECT_FALSE(screen->arenaFriendLeavePopup()->isOpen());
}

TEST_F(ArenaDepartureTest, ADroppedSocketReturnsToTheArenaEntranceOnce) {
    QuestLeaveScene* screen = openArena(ArenaManager::kPlayKindWorld);
    ASSERT_NE(screen, nullptr);
    // The peer closes the connection.
    ASSERT_TRUE(PlayerBattleManager::_instance->getClient()->emit("disconnect_me", {}));
    ASSERT_TRUE(stepUntil([this] { return makers.count("arena-entrance") == 1; }, 300));
    // The watch ends with the first drop it sees. If it went on, the socket that is still closed
    // would ask for the entrance again during the half second below.
    EXPECT_FALSE(screen->isWatchingConnection());
    settle(0.5f);
    EXPECT_EQ(makers.count("arena-entrance"), 1);
}

}  // namespace
