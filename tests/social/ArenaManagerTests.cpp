#include "ArenaTestSupport.h"
#include "social/PopUpArena.h"

namespace {

using engine::Value;
using socialtest::ArenaTest;

class ArenaManagerTest : public ArenaTest {
protected:
    // The result requests the server received, in order.
    std::vector<engine::ValueMap> results() const {
        std::vector<engine::ValueMap> out;
        for (size_t i = 0; i < server->received(ArenaManager::kResultPath).size(); ++i) {
            out.push_back(sent(ArenaManager::kResultPath, i));
        }
        return out;
    }
    static void bonuses(ArenaManager* arena, bool alive, bool attack) {
        arena->setBBAlive(alive);
        arena->setBBAllEnemyKill(false);
        arena->setBBAttack(attack);
        arena->setBBSpeed(false);
        arena->setBBNoDamage(false);
        arena->setBBSkill(false);
    }
};

// The fixture account stands in class 2 (win 15, lose -10 points) with 1,234 soul. Each match is
// a room the server made and whose end the real-time peer reported; the game's claim is what the
// server pays, so it must count as the server does.
TEST_F(ArenaManagerTest, AWorldMatchIsScoredWithTheBonusAndTheStandingComesBack) {
    const struct {
        const char* what;
        bool won, alive, cleared;  // as the battle ended
        int addSoul;
    } cases[] = {
        {"won with everyone standing and the field cleared: 15 x 1.7 is 25.5, truncated", true, true, true, 25},
        {"won with one fallen: 15 x 1.2", true, false, true, 18},
        {"lost: -10, no bonus", false, false, false, -10},
    };
    int total = 1234;
    std::string room;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(server->clearRecords());
        ArenaManager* arena = playedMatch(c.won, c.alive, c.cleared);
        room = PlayerBattleManager::_instance->getRoomKey();
        arena->setResult(c.won);
        bonuses(arena, c.won && c.alive, false);
        arena->setBBAllEnemyKill(c.cleared);
        ASSERT_TRUE(arena->resultRequest());
        ASSERT_TRUE(waitForIdle());
        const std::vector<engine::ValueMap> posted = results();
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(engine::valueFor(posted[0], "add_soul").asInt(), c.addSoul);
        EXPECT_EQ(engine::valueFor(posted[0], "result").asInt(), c.won ? 1 : 0);
        EXPECT_EQ(engine::valueFor(posted[0], "key").asString(), room);
        // The server's standing after it, kept whole for the result screen.
        total += c.addSoul;
        const engine::ValueMap reply = arena->getresultResponseData();
        const engine::ValueMap& match = engine::valueFor(reply, "match").asValueMap();
        EXPECT_EQ(engine::valueFor(match, "total_point").asInt(), total);
        EXPECT_EQ(engine::valueFor(match, "class_num").asInt(), 2);
        UserMatch::getOrCreate()->setValue(reply, "match");
        ArenaManager::destroyInstance();
    }
    // The same room's result sent again (the result screen opened twice) pays nothing more.
    ArenaManager* again = worldMatch();
    PlayerBattleManager::_instance->setRoomKey(room);
    again->setResult(false);
    ASSERT_TRUE(again->resultRequest());
    ASSERT_TRUE(waitForIdle());
    const engine::ValueMap scored = again->getresultResponseData();
    EXPECT_EQ(engine::valueFor(engine::valueFor(scored, "match").asValueMap(), "total_point").asInt(), total)
        << "the room was scored already";
}

// An owed penalty replaces the match's points even of a win, and the server counts it so too:
// 20 owed, won with everyone standing on a field not cleared (an opponent who left), 20 x 1.5.
TEST_F(ArenaManagerTest, AnOwedPenaltyReplacesThePointsOfAPlayedMatch) {
    playArena("arena-penalty");
    const int total = UserMatch::getOrCreate()->getValue()->getTotalPoint();
    ArenaManager* arena = playedMatch(true, true, false);
    arena->setResult(true);
    bonuses(arena, true, false);
    ASSERT_TRUE(arena->resultRequest());
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(engine::valueFor(sent(ArenaManager::kResultPath), "add_soul").asInt(), 30);
    const engine::ValueMap reply = arena->getresultResponseData();
    const engine::ValueMap& match = engine::valueFor(reply, "match").asValueMap();
    EXPECT_EQ(engine::valueFor(match, "total_point").asInt(), total + 30);
    EXPECT_EQ(engine::valueFor(match, "penalty").asInt(), 0) << "settled";
}

// A claim the server does not find in the room's battle is refused behind the error popup, and
// the standing stays as it was.
TEST_F(ArenaManagerTest, AClaimTheBattleDidNotBringIsRefused) {
    const int total = UserMatch::getOrCreate()->getValue()->getTotalPoint();
    ArenaManager* arena = playedMatch(false, false, false);
    arena->setResult(true);  // the battle was lost
    ASSERT_TRUE(arena->resultRequest());
    ASSERT_TRUE(stepUntil([] { return unexpectedErrorShown(); }));
    EXPECT_TRUE(arena->getresultResponseData().empty());
    EXPECT_EQ(UserMatch::getOrCreate()->getValue()->getTotalPoint(), total);
}

TEST_F(ArenaManagerTest, TheSecondRoomEventEndsTheMatchAsAWinWithTheAliveBonus) {
    ArenaManager* arena = worldMatch();
    arena->setAddPoint(40);
    bonuses(arena, false, true);
    arena->callbackSocketIOPreparation({});
    EXPECT_TRUE(arena->getPreparation()) << "the first event only arms";
    EXPECT_EQ(makers.count(ArenaManager::kArenaResultScreen), 0);
    arena->callbackSocketIOPreparation({});
    EXPECT_FALSE(arena->getPreparation());
    EXPECT_EQ(makers.count(ArenaManager::kArenaResultScreen), 1);
    EXPECT_TRUE(arena->getResult());
    EXPECT_EQ(arena->getAddPoint(), 0);
    EXPECT_FLOAT_EQ(arena->makeBattleBonusRate(), 0.5f) << "the alive bonus alone";
    // The result screen then scores it: (0 + 15) x 1.5.
    ASSERT_TRUE(arena->resultRequest());
    ASSERT_TRUE(waitForIdle());
    ASSERT_EQ(results().size(), 1u);
    EXPECT_EQ(engine::valueFor(results()[0], "add_soul").asInt(), 22);
    EXPECT_EQ(engine::valueFor(results()[0], "result").asInt(), 1);
}

TEST_F(ArenaManagerTest, FriendMatchesAreNotScoredAndAJoinedOneEndsAtTheEntrance) {
    makers.install({ArenaManager::kArenaEntranceScreen}, false);
    for (ArenaManager::PlayKind kind : {ArenaManager::kPlayKindFriendHost, ArenaManager::kPlayKindFriendJoin}) {
        SCOPED_TRACE(kind);
        ArenaManager* arena = ArenaManager::getOrCreate();
        arena->init(kind, {});
        arena->setResult(true);
        EXPECT_FALSE(arena->resultRequest());
        ArenaManager::destroyInstance();
    }
    ArenaManager* joined = ArenaManager::getOrCreate();
    joined->init(ArenaManager::kPlayKindFriendJoin, {});
    joined->callbackSocketIOPreparation({});
    joined->callbackSocketIOPreparation({});
    EXPECT_EQ(makers.count(ArenaManager::kArenaEntranceScreen), 1);
    EXPECT_EQ(makers.count(ArenaManager::kArenaResultScreen), 0);
    EXPECT_FALSE(joined->getResult()) << "unscored";
    EXPECT_FALSE(joined->getBBAlive());
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(server->received(ArenaManager::kResultPath).empty());
    for (auto set : {&ArenaManager::setBBAlive, &ArenaManager::setBBAllEnemyKill, &ArenaManager::setBBAttack,
                     &ArenaManager::setBBSpeed, &ArenaManager::setBBNoDamage, &ArenaManager::setBBSkill}) {
        (joined->*set)(true);
    }
    EXPECT_FLOAT_EQ(joined->makeBattleBonusRate(), 1.1f) << "every bonus";
}

TEST_F(ArenaManagerTest, MatchingJoinsTheRoomAndLeavingWithdrawsIt) {
    ArenaManager* arena = worldMatch();
    // No room yet: the cancel sends nothing.
    arena->worldMatchingCancelRequest();
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(server->received(ArenaManager::kWorldMatchingCancelPath).empty());
    // A join answer without a room changes nothing.
    arena->callbackSocketIOJoin({{"other", Value(1)}});
    EXPECT_FALSE(arena->isMatching());

    arena->worldMatchingRequest();
    ASSERT_TRUE(stepUntil([] { return ArenaManager::_instance && ArenaManager::_instance->isMatching(); }, 300));
    // The opponent is another stored player, the room a new one the server made.
    EXPECT_NE(arena->getHostOwnId(), 0);
    const std::string key = PlayerBattleManager::_instance->getRoomKey();
    EXPECT_EQ(key.rfind("world-", 0), 0u) << key;
    // Leaving the arena (the entrance makes a new manager) gives the room back.
    ArenaManager::destroyInstance();
    EXPECT_EQ(PlayerBattleManager::_instance, nullptr) << "the socket went with the manager";
    ASSERT_TRUE(waitForIdle());
    ASSERT_EQ(server->received(ArenaManager::kWorldMatchingCancelPath).size(), 1u);
    EXPECT_EQ(engine::valueFor(sent(ArenaManager::kWorldMatchingCancelPath), "key").asString(), key);
}

TEST_F(ArenaManagerTest, TheRankingKeepsItsRowsInRankOrderAndKeepsWhatTheReplyLeavesOut) {
    ArenaManager* arena = ArenaManager::getOrCreate();
    arena->getRankingRequest();
    ASSERT_TRUE(waitForIdle());
    const std::vector<ArenaManager::RankingData> rows = arena->getRankingData();
    const engine::ValueMap fixtureReply = fixture("match/get_ranking_data.json");
    const engine::ValueMap& table = engine::valueFor(fixtureReply, "ranking_data").asValueMap();
    ASSERT_EQ(rows.size(), table.size());
    ASSERT_GT(rows.size(), 10u) << "ranks past 9 show the numeric order";
    for (size_t i = 0; i < rows.size(); ++i) {
        const engine::ValueMap& expected = table.at(std::to_string(i + 1)).asValueMap();
        EXPECT_EQ(rows[i].name, engine::valueFor(expected, "name").asString()) << i;
        EXPECT_EQ(rows[i].point, engine::valueFor(expected, "point").asInt()) << i;
        EXPECT_EQ(rows[i].avatar_head_id, engine::valueFor(expected, "avatar_head_id").asInt()) << i;
    }
    EXPECT_EQ(arena->getOwnRanking(), engine::valueFor(fixtureReply, "own_ranking").asInt());
    EXPECT_EQ(arena->getRankingMax(), engine::valueFor(fixtureReply, "ranking_max").asInt());

    ASSERT_TRUE(server->script(ArenaManager::kRankingPath, R"([{"result": {"ranking_max": 50}}])"));
    arena->getRankingRequest();
    ASSERT_TRUE(waitForIdle());
    EXPECT_TRUE(arena->getRankingData().empty());
    EXPECT_EQ(arena->getOwnRanking(), engine::valueFor(fixtureReply, "own_ranking").asInt()) << "kept";
    EXPECT_EQ(arena->getRankingMax(), 50);
}

TEST_F(ArenaManagerTest, AnOwedPenaltyOpensItsPopupWhoseButtonOpensTheResult) {
    ArenaManager* arena = ArenaManager::getOrCreate();
    EXPECT_FALSE(arena->isPenalty(scene)) << "nothing owed";
    EXPECT_EQ(arena->getKind(), ArenaManager::kPlayKindNone);
    EXPECT_EQ(PlayerBattleManager::_instance, nullptr);

    playArena("arena-penalty");
    // Home asks from its per-frame check, through the service the arena installs.
    ASSERT_TRUE(HomeSceneServices::get().arenaPenalty);
    EXPECT_TRUE(HomeSceneServices::get().arenaPenalty(scene));
    EXPECT_EQ(arena->getKind(), ArenaManager::kPlayKindWorld);
    EXPECT_FALSE(arena->getResult());
    ASSERT_NE(PlayerBattleManager::_instance, nullptr);
    EXPECT_EQ(PlayerBattleManager::_instance->getRoomKey(), "penalty-room-7");
    CSPopup* popup = popupOf(scene, "csb/arena/PopUpArenaPenalty.csb");
    ASSERT_NE(popup, nullptr);
    settle();
    touches.tapNode(popup->searchChild(PopUpArenaPenalty::kResultButton));
    frames.step();
    EXPECT_EQ(makers.count(ArenaManager::kArenaResultScreen), 1);
    // The result screen's request scores the penalty itself, whatever the match.
    ASSERT_TRUE(arena->resultRequest());
    ASSERT_TRUE(waitForIdle());
    EXPECT_EQ(engine::valueFor(sent(ArenaManager::kResultPath), "add_soul").asInt(), 20);
    EXPECT_EQ(engine::valueFor(sent(ArenaManager::kResultPath), "key").asString(), "penalty-room-7");
    // The server has settled it: the standing it answers owes nothing.
    const engine::ValueMap reply = arena->getresultResponseData();
    const engine::ValueMap& match = engine::valueFor(reply, "match").asValueMap();
    EXPECT_EQ(engine::valueFor(match, "penalty").asInt(), 0);
    EXPECT_EQ(engine::valueFor(match, "penalty_room_key").asString(), "");
    EXPECT_EQ(engine::valueFor(match, "total_point").asInt(), 1234 + 20);
    EXPECT_EQ(engine::valueFor(match, "latest_win_data").asString(), "1:0:1:1:0");
}

}  // namespace
