/*
 * Plays arena matches over a live socket.io connection to a local server and checks the state the
 * battle manager holds after the server's events. A test joins a room, which starts a world match
 * through ArenaManager, then emits a turn or a preparation and waits for the answer. A recording
 * relay sits between the manager and the real relay, so the event as decoded can be compared with
 * the state built from it. The manager instance and the relay maker are global, so the fixture
 * resets them around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/rules/ActionData.h"
#include "battle/rules/PlayerBattleManager.h"
#include "core/QfnSocketIO.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/network/HttpClient.h"
#include "engine/network/SocketIOClient.h"
#include "engine/network/SocketIODelegate.h"
#include "lib/Base64.h"
#include "lib/HTTPHelperEx.h"
#include "lib/JSON.h"
#include "social/ArenaManager.h"
#include "social/SocketIOBattleRelay.h"
#include "support/EngineFixture.h"
#include "support/LocalServer.h"
#include "support/RealtimeFixture.h"
#include "support/TempPaths.h"
#include "support/Workers.h"
#include "ui/RegistManager.h"

using engine::ValueMap;
using support::waitForWorkers;

namespace {

// The real relay, keeping a copy of every event it hands on: what the server sent, as decoded.
class RecordingRelay : public PlayerBattleManager::Relay {
public:
    explicit RecordingRelay(std::vector<std::pair<std::string, ValueMap>>* heard) : heard_(heard) {}
    void connect(const std::string& path, ConnectCallback callback) override { real_.connect(path, std::move(callback)); }
    // Wraps the manager's handler so that an event is logged on its way through; the other
    // overrides pass straight to the real relay.
    bool on(const std::string& event, EventHandler handler) override {
        // A local copy lets the closure capture the list's address instead of this, so it doesn't
        // depend on the relay object itself.
        auto* heard = heard_;
        return real_.on(event, [heard, event, handler](ValueMap& data) {
            // Logged before the handler runs: the handler gets a mutable reference and could alter
            // the map, while the log must hold it as it arrived.
            heard->emplace_back(event, data);
            handler(data);
        });
    }
    bool emit(const std::string& event, const ValueMap& params) override { return real_.emit(event, params); }
    std::string getSocketId() const override { return real_.getSocketId(); }
    void close() override { real_.close(); }

private:
    SocketIOBattleRelay real_;
    // Not owned. The list belongs to the fixture and must outlive the handlers registered through
    // on().
    std::vector<std::pair<std::string, ValueMap>>* heard_;
};

// Another player in the room: a bare socket.io connection sending client frames.
class Opponent : public engine::net::SocketIODelegate {
public:
    void onConnect(engine::net::SocketIOClient*) override { connected = true; }
    void onMessage(engine::net::SocketIOClient*, const std::string&) override {}
    void onClose(engine::net::SocketIOClient*) override {}
    void onError(engine::net::SocketIOClient*, const std::string&) override {}
    // Sends the payload as JSON packed in base64 inside the "data" field. The base64 alphabet has
    // no quote or backslash, so the text can be joined into the frame without escaping. Needs
    // socket to be set.
    void send(const std::string& event, const ValueMap& payload) {
        const std::string text = qfn::JSON::encode(payload);
        socket->emit(event, "{\"data\":\"" + qfn::base64Encode(text) + "\",\"h\":\"\"}");
    }
    // Set once by onConnect and not cleared on close, so it tells that a connection was made, not
    // that one is still open.
    bool connected = false;
    engine::Handle<engine::net::SocketIOClient> socket;
};

class ArenaRelayTest : public support::RealtimeFixture {
protected:
    void SetUp() override {
        RealtimeFixture::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // setup would carry on.
        if (HasFatalFailure()) return;
        // Installed before any match starts, so that the manager created by init gets the
        // recording relay. The maker holds this fixture's address.
        PlayerBattleManager::setRelayMaker([this] { return std::make_unique<RecordingRelay>(&heard); });
        // Drops a match left from before, so that joined() begins with a new instance.
        ArenaManager::destroyInstance();
    }

    // The match goes first, while the base fixture is still up. Clearing the maker then removes
    // the lambda that would otherwise point to a dead fixture.
    void TearDown() override {
        ArenaManager::destroyInstance();
        PlayerBattleManager::setRelayMaker(nullptr);
        RealtimeFixture::TearDown();
    }

    // A world match started and joined to the room of that key.
    PlayerBattleManager* joined(const std::string& roomKey) {
        bool connected = false;
        ArenaManager::getOrCreate()->init(ArenaManager::kPlayKindWorld, [&] { connected = true; });
        PlayerBattleManager* relay = PlayerBattleManager::_instance;
        if (!relay || !waitForWorkers([&] { return connected; })) return nullptr;
        // Must precede emitJoin, which takes no key of its own.
        relay->setRoomKey(roomKey);
        bool answered = false;
        relay->emitJoin([&] { answered = true; });
        if (!waitForWorkers([&] { return answered; })) return nullptr;
        return relay;
    }

    // The turn the server answers for these choices.
    bool battle(PlayerBattleManager* relay) {
        CombatantRecords<ActionData> actions;
        actions.set(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId,
                    ActionData(BattleBase::kActionTypeEsoteric, 1));
        actions.set(BattleBase::kCharaTypeParty, 2, ActionData(BattleBase::kActionTypeAttack, 1));
        actions.set(BattleBase::kCharaTypeParty, 3, ActionData(BattleBase::kActionTypeSkill, 0));
        bool played = false;
        relay->emitBattle(actions.view(), [&] { played = true; });
        return waitForWorkers([&] { return played; });
    }

    // Searches from the newest entry, so a repeated event gives its latest data, and null means it
    // was never heard. The pointer leads into the list and may dangle once another event is
    // appended.
    const ValueMap* lastHeard(const std::string& event) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it) {
            if (it->first == event) return &it->second;
        }
        return nullptr;
    }

    std::vector<std::pair<std::string, ValueMap>> heard;
};

TEST_F(ArenaRelayTest, TheFirstPlayersTurnTravelsAndItsReplyReplacesTheState) {
    PlayerBattleManager* relay = joined("room-a");
    ASSERT_NE(relay, nullptr);
    EXPECT_TRUE(ArenaManager::_instance->isMatching());
    EXPECT_FALSE(ArenaManager::_instance->getCompetition());
    EXPECT_TRUE(relay->getIsFirstPlayer()) << "the room's only member is its first player";

    ASSERT_TRUE(battle(relay));
    const ValueMap* reply = lastHeard(PlayerBattleManager::kEventBattle);
    ASSERT_NE(reply, nullptr);
    // The peer sends back the "action_data" it received.
    const ValueMap& sent = engine::valueFor(*reply, "action_data").asValueMap();
    std::vector<std::string> names;
    for (const auto& [name, value] : sent) names.push_back(name);
    // Choices are keyed by unique id: the commander goes out under "0", the members under "2" and
    // "3". The comparison also depends on the order in which the map is walked.
    EXPECT_EQ(names, (std::vector<std::string>{"0", "2", "3"}));
    // 5 is the esoteric action battle() chose for the commander; the 2 expected for member 3 below
    // is the skill.
    EXPECT_EQ(engine::valueFor(sent.at("0").asValueMap(), "action_type").asInt(), 5);
    EXPECT_EQ(engine::valueFor(sent.at("2").asValueMap(), "target_unique_id").asInt(), 1);
    EXPECT_EQ(engine::valueFor(sent.at("3").asValueMap(), "action_type").asInt(), 2);

    // "0", "1" and "3": the records stop at the missing "2".
    const std::vector<OrderData*> records = relay->getOrderData();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->getActionCharaType(), BattleBase::kCharaTypeParty);
    EXPECT_EQ(records[0]->getActionUniqueId(), 2);
    EXPECT_EQ(records[0]->getGimmickType(), 1);
    EXPECT_EQ(records[0]->getLeftGimmickTypes().size(), 2u);
    EXPECT_EQ(records[0]->getAttackType(), BattleBase::kAttackType1);
    // Results are looked up by the target's side and unique id, not by their position in the
    // record.
    const ActionResultData* hit = records[0]->getActionResultData(BattleBase::kCharaTypeEnemy, 1);
    ASSERT_NE(hit, nullptr);
    ASSERT_EQ(hit->getHitData().size(), 2u);
    EXPECT_EQ(hit->getHitData()[0]->getTotalDamage(), 100);
    EXPECT_EQ(hit->getHitData()[1]->getTotalDamage(), 150);
    EXPECT_TRUE(hit->getHitData()[1]->getIsCritical());
    EXPECT_EQ(hit->getHitData()[1]->getTargetHp().current, 480);
    EXPECT_EQ(records[1]->getResultType(), BattleBase::kResultTypeWin);
    EXPECT_FLOAT_EQ(records[1]->getUseSkillGauge(), 45.5f);

    const CharacterStatus* member = relay->getCharacterStatus(BattleBase::kCharaTypeParty, 2);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->getHp(), 820);
    EXPECT_EQ(member->getAttackCount(), 2);
    EXPECT_EQ(member->getSkill(), nullptr) << "an arena status has no skill";
    // Without a unique id the lookup returns the whole side, here two members, which matches the
    // view maximum below.
    EXPECT_EQ(relay->getCharacterStatus(BattleBase::kCharaTypeParty).size(), 2u);
    EXPECT_EQ(relay->getCharacterViewMax().at(BattleBase::kCharaTypeParty), 2);
    const std::vector<ActionOrder*> order = relay->getActionOrderData();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0]->getCharaType(), BattleBase::kCharaTypeEnemy);
    EXPECT_FLOAT_EQ(relay->getSkillGauge().current, 62.5f);
}

TEST_F(ArenaRelayTest, TheSecondPlayerReadsEverySideSwapped) {
    // This room key is what makes the server name another socket as first player; the steps are
    // otherwise those of the first player's test.
    PlayerBattleManager* relay = joined("second-player-room");
    ASSERT_NE(relay, nullptr);
    EXPECT_FALSE(relay->getIsFirstPlayer()) << "the room names another socket as its first player";
    EXPECT_TRUE(ArenaManager::_instance->getCompetition());
    ASSERT_TRUE(battle(relay));
    const std::vector<OrderData*> records = relay->getOrderData();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]->getActionCharaType(), BattleBase::kCharaTypeEnemy) << "the server's 3 is this player's 4";
    EXPECT_EQ(records[1]->getResultType(), BattleBase::kResultTypeLose) << "the server's 1 is this player's 2";
    // The swap reaches the targets inside a record too: the first player finds this hit under
    // enemy 1, the second under party 1.
    EXPECT_NE(records[0]->getActionResultData(BattleBase::kCharaTypeParty, 1), nullptr) << "targets of type 4 -> 3";
    EXPECT_NE(relay->getCharacterStatus(BattleBase::kCharaTypeOpposingCommander, 0), nullptr);
    EXPECT_EQ(relay->getCharacterStatus(BattleBase::kCharaTypeEnemy).size(), 2u);
}

TEST_F(ArenaRelayTest, PreparationArmsAndTheOpponentsDepartureEndsTheMatchAsAWin) {
    PlayerBattleManager* relay = joined("room-b");
    ASSERT_NE(relay, nullptr);
    Opponent opponent;
    opponent.socket = engine::net::SocketIOClient::connect(QfnSocketIOClient::urlOf("/versus"), &opponent);
    ASSERT_TRUE(opponent.socket);
    ASSERT_TRUE(waitForWorkers([&] { return opponent.connected; }));
    // The same key as in joined() above, so both connections share one room.
    opponent.send("join", ValueMap{{"key", engine::Value("room-b")}, {"socket_id", engine::Value("")}});

    relay->emitPreparation();
    // emitPreparation takes no callback, so the wait watches the event log instead.
    ASSERT_TRUE(waitForWorkers([&] { return lastHeard(PlayerBattleManager::kEventPreparation) != nullptr; }));
    EXPECT_TRUE(ArenaManager::_instance->getPreparation()) << "the first event only arms";
    EXPECT_FALSE(ArenaManager::_instance->getResult());

    opponent.socket->disconnect();
    ASSERT_TRUE(waitForWorkers([&] { return lastHeard(PlayerBattleManager::kEventDisconnect) != nullptr; }));
    // The departure clears the armed flag and sets the result in its place.
    EXPECT_FALSE(ArenaManager::_instance->getPreparation());
    EXPECT_TRUE(ArenaManager::_instance->getResult()) << "the match the other side left is won";
    // Result, points and bonuses are separate values: this match is won with the alive bonus, yet
    // adds 0 points and earns no skill bonus.
    EXPECT_EQ(ArenaManager::_instance->getAddPoint(), 0);
    EXPECT_TRUE(ArenaManager::_instance->getBBAlive());
    EXPECT_FALSE(ArenaManager::_instance->getBBSkill());
}

}  // namespace
