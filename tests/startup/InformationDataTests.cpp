/*
 * Checks a cache that asks the server for its information at most once per game day and turns the
 * reply into recommended parties and two rankings. Each step sets the clock first and then calls
 * the cache, which compares that time with its stored refresh time; the number of requests the
 * server received tells whether it asked. The cache lives on between the steps of one test, so
 * later replies show what is replaced and what is kept.
 */
#include <gtest/gtest.h>

#include "StartupTestSupport.h"
#include "core/HttpClientEx.h"
#include "data/master/CharacterRanking.h"
#include "data/master/GameUtils.h"
#include "startup/InformationData.h"

namespace {

using datatest::at;
using startuptest::StartupTest;

constexpr const char* kInfoInit = InformationData::kInfoInitPath;

// The information cache against the local server, at a clock the test sets.
class InformationDataTest : public StartupTest {
protected:
    void TearDown() override {
        // Clock and cache are shared by the whole process; left as they are, they would decide
        // whether the next test's first call sends anything.
        GameUtils::setFixedNow(0);
        InformationData::destroyInstance();
        StartupTest::TearDown();
    }

    InformationData* info() { return InformationData::getOrCreate(); }
    // Opens the information screen at that local time and lets every reply in.
    void openAt(const std::string& time) {
        GameUtils::setFixedNow(at(time));
        // The return value is left unchecked on purpose: false is the right answer when the game
        // day has already been asked for, and the tests count requests instead.
        info()->callInfoInit();
        ASSERT_TRUE(stepUntilIdle());
    }
    size_t requests() { return server->received(kInfoInit).size(); }
    static std::vector<int> characters(const CharacterRanking* ranking) {
        std::vector<int> ids;
        // Keeps the order of the rows, so a comparison checks the ranking's order as well as its
        // members.
        for (const CharacterRanking::Value& row : ranking->getValues()) ids.push_back(row.character_id);
        return ids;
    }
};

TEST_F(InformationDataTest, OneRequestAGameDayWhichStartsAtFiveInTheMorning) {
    openAt("2026-01-10 03:00:00");
    openAt("2026-01-10 04:59:59");
    EXPECT_EQ(requests(), 1u) << "both before 05:00: the same game day";
    // Refresh times are kept on a clock that runs five hours behind. 03:00 on the 10th counts as
    // 22:00 on the 9th, so the next refresh is midnight of the 10th, which is 05:00 local time.
    EXPECT_EQ(info()->getNextRefreshTime(), at("2026-01-10 00:00:00"));
    // Exactly 05:00 equals the refresh time and is not yet past it, so nothing is sent until a
    // later moment.
    openAt("2026-01-10 05:00:00");
    EXPECT_EQ(requests(), 1u) << "the next game day starts just after";
    openAt("2026-01-10 05:01:00");
    EXPECT_EQ(requests(), 2u);
    openAt("2026-01-10 23:00:00");
    // 04:00 on the 11th counts as 23:00 on the 10th and still belongs to the day already asked
    // for; 06:00 counts as 01:00 on the 11th and does not.
    openAt("2026-01-11 04:00:00");
    EXPECT_EQ(requests(), 2u);
    openAt("2026-01-11 06:00:00");
    EXPECT_EQ(requests(), 3u);
    EXPECT_TRUE(server->received(kInfoInit)[0].digestOk);
}

TEST_F(InformationDataTest, ARequestAtFourFiftyNineFallsDueAgainAtFiveThatDay) {
    openAt("2026-03-05 04:59:00");
    EXPECT_EQ(info()->getNextRefreshTime(), at("2026-03-05 00:00:00")) << "still the 4th's game day";
    // Only two minutes after the first request, yet due: 04:59 counts as 23:59 on the 4th, 05:01
    // as 00:01 on the 5th. Waiting a fixed 24 hours would miss this.
    openAt("2026-03-05 05:01:00");
    EXPECT_EQ(requests(), 2u);
    EXPECT_EQ(info()->getNextRefreshTime(), at("2026-03-06 00:00:00"));
}

TEST_F(InformationDataTest, TheReplyFillsThePartiesAndBothRankings) {
    EXPECT_EQ(info()->getCharacterRanking(), nullptr) << "none before the first reply";
    openAt("2026-01-10 12:00:00");
    const auto& parties = info()->getRecommendedParties();
    ASSERT_EQ(parties.size(), 2u);
    const InformationData::RecommendedParty& first = parties[0];
    EXPECT_EQ(first.own_id, 2001);
    ASSERT_EQ(first.characters.size(), 2u);
    EXPECT_EQ(first.characters[0].character_id, 3);
    EXPECT_EQ(first.characters[0].lv, 30);
    EXPECT_EQ(first.characters[0].skill_lv, 3);
    EXPECT_EQ(first.characters[0].element_lv, 2);
    EXPECT_EQ(first.characters[0].limit_num, 1);
    // The list keeps its three places even where the last one holds 0.
    EXPECT_EQ(first.thema_skill_ids, (std::vector<int>{2, 3, 0}));
    EXPECT_EQ(first.avatar_ids, (std::array<int, 3>{2, 3, 4})) << "elements 1 to 3 of the avatars";
    EXPECT_EQ(first.friend_["name"].asString(), "リリア");
    ASSERT_EQ(first.friend_["avatars"].type(), engine::Value::Type::Vector) << "maps become lists";
    // All four avatars stay in the friend data, while avatar_ids above leaves out element 0 and so
    // holds three.
    EXPECT_EQ(first.friend_["avatars"].size(), 4u);
    ASSERT_EQ(first.friend_["characters"].type(), engine::Value::Type::Vector);
    // Access by index works only because the map has become a list; index 1 is its second entry.
    EXPECT_EQ(first.friend_["characters"].at(1)["character_id"].asInt(), 1);
    EXPECT_EQ(characters(info()->getCharacterRanking()), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(characters(info()->getMatchRanking()), (std::vector<int>{2, 3}));
}

TEST_F(InformationDataTest, ALaterDaysPartiesReplaceTheHeldOnesAndFalseKeepsThemButTheRankingsGo) {
    openAt("2026-01-10 12:00:00");
    ASSERT_EQ(info()->getRecommendedParties().size(), 2u);
    ASSERT_TRUE(server->script(kInfoInit, R"([{"result": {"recommended_party": {"0": {"own_id": 2003,
        "friend": {"avatars": {"0": 9}}, "party_data": {"0": {"character_id": 1, "lv": 5}}}},
        "character_ranking": {"0": {"character_id": 1, "rank": 1, "point": 10}}}}])"));
    openAt("2026-01-11 12:00:00");
    ASSERT_EQ(info()->getRecommendedParties().size(), 1u) << "yesterday's parties are not today's";
    EXPECT_EQ(info()->getRecommendedParties()[0].own_id, 2003);
    // The reply gives only avatar "0", which is not among the three that are kept. That is why 9
    // appears nowhere and all three places read 0.
    EXPECT_EQ(info()->getRecommendedParties()[0].avatar_ids, (std::array<int, 3>{0, 0, 0})) << "missing avatars read 0";
    EXPECT_EQ(characters(info()->getCharacterRanking()), (std::vector<int>{1}));
    EXPECT_TRUE(info()->getMatchRanking()->getValues().empty()) << "a ranking the reply lacks is left empty";

    // Here the parties are false instead of a map, and the character ranking is absent altogether,
    // so the two kinds of data can be seen to behave differently.
    ASSERT_TRUE(server->script(kInfoInit, R"([{"result": {"recommended_party": false,
        "match_ranking": {"0": {"character_id": 3, "rank": 1, "point": 50}}}}])"));
    openAt("2026-01-12 12:00:00");
    ASSERT_EQ(info()->getRecommendedParties().size(), 1u) << "false adds and removes no party";
    EXPECT_EQ(info()->getRecommendedParties()[0].own_id, 2003);
    EXPECT_TRUE(info()->getCharacterRanking()->getValues().empty()) << "both rankings are replaced all the same";
    EXPECT_EQ(characters(info()->getMatchRanking()), (std::vector<int>{3}));
}

TEST_F(InformationDataTest, APartyOfOnlyThemeSkillsHasNoCharacters) {
    // Read directly, without server or clock. The entry has no friend data either, so the reader
    // must cope with its absence.
    engine::Value entry(engine::ValueMap{
        {"own_id", engine::Value(7)},
        {"party_data", engine::Value(engine::ValueMap{
                           {"thema_skill", engine::Value(engine::ValueMap{{"thema_skill_id1", engine::Value(4)},
                                                                          {"thema_skill_id2", engine::Value(5)},
                                                                          {"thema_skill_id3", engine::Value(6)}})}})}});
    const InformationData::RecommendedParty party = InformationData::readParty(entry);
    // The theme skills sit in the same map as the numbered characters; a reader that took each key
    // for a character would report one here.
    EXPECT_TRUE(party.characters.empty());
    EXPECT_EQ(party.thema_skill_ids, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(party.own_id, 7);
}

TEST_F(InformationDataTest, AFailedRequestWaitsForTheNextGameDay) {
    ASSERT_TRUE(server->script(kInfoInit, R"([{"code": 3}])"));
    GameUtils::setFixedNow(at("2026-01-10 12:00:00"));
    ASSERT_TRUE(info()->callInfoInit());
    ASSERT_TRUE(stepUntilFailed());
    EXPECT_TRUE(info()->getRecommendedParties().empty());
    // The clock still stands at 12:00, so the same game day is asked about. A failed request thus
    // leaves the day without data instead of being sent again on each visit.
    EXPECT_FALSE(info()->callInfoInit()) << "the refresh time moved on when the request went out";
}

}  // namespace
