/*
 * Pins down the static battle rules: element affinity, the percent lottery, the side of a
 * combatant type and the numbering shared by the ailment families. The lottery draws from the
 * battle stream of the shared RandomSource, so those tests script or seed that stream and then
 * count its draws. The fixture resets the source around each test, which keeps scripts, seeds and
 * counts from leaking into the next one. The other tests compare plain return values with tables
 * written out here.
 */
#include <gtest/gtest.h>

#include "battle/rules/BattleBase.h"
#include "battle/rules/ElementAilment.h"
#include "battle/rules/OthersAilment.h"
#include "battle/rules/SpecialAilment.h"
#include "battle/rules/StatusAilment.h"
#include "engine/RandomSource.h"

namespace {

class BattleBaseTest : public ::testing::Test {
protected:
    void SetUp() override { engine::RandomSource::shared().reset(); }
    void TearDown() override { engine::RandomSource::shared().reset(); }

    // Makes the battle stream's next draws of [0, 99] give these results.
    static void scriptRolls(const std::vector<int>& rolls) {
        // The source is scripted with raw outputs, not results, so each wanted roll is first
        // turned into an output that maps to it in the range 0 to 99.
        std::vector<uint32_t> outputs;
        for (int roll : rolls) outputs.push_back(engine::RandomSource::outputFor(roll, 0, 99));
        engine::RandomSource::shared().script(outputs, BattleBase::kRandomStream);
    }
    static uint64_t draws() { return engine::RandomSource::shared().drawCount(BattleBase::kRandomStream); }
};

TEST_F(BattleBaseTest, ElementAffinityTable) {
    // Rows are attackers and columns targets, both shifted down by one. Elements 1 to 4 form a
    // ring in which 4 beats 3, 3 beats 2, 2 beats 1 and 1 beats 4, with -1 in the opposite
    // direction.
    const int expected[6][6] = {
        {0, -1, 0, 1, 0, 0}, {1, 0, -1, 0, 0, 0}, {0, 1, 0, -1, 0, 0},
        {-1, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 1},  {0, 0, 0, 0, 1, 0},
    };
    for (int attacker = 1; attacker <= 6; ++attacker) {
        for (int target = 1; target <= 6; ++target) {
            EXPECT_EQ(BattleBase::getElementAffinity(attacker, target), expected[attacker - 1][target - 1])
                << attacker << " against " << target;
        }
    }
    EXPECT_EQ(BattleBase::getElementAffinity(5, 6), 1) << "light beats dark";
    EXPECT_EQ(BattleBase::getElementAffinity(6, 5), 1) << "and dark beats light";
    // An element outside 1 to 6 on either side is neutral and must not index past the table.
    EXPECT_EQ(BattleBase::getElementAffinity(0, 4), 0);
    EXPECT_EQ(BattleBase::getElementAffinity(4, 7), 0);
    EXPECT_EQ(BattleBase::getElementAffinity(-1, 1), 0);
}

TEST_F(BattleBaseTest, LotteryDrawsNothingWithoutAChance) {
    // Arguments are the percent and the number of tries. If either is zero or less, the answer is
    // no and the stream stays where it was, so a replay is not shifted.
    EXPECT_FALSE(BattleBase::getLotteryPercent(0, 5));
    EXPECT_FALSE(BattleBase::getLotteryPercent(50, 0));
    EXPECT_FALSE(BattleBase::getLotteryPercent(-3, -1));
    EXPECT_EQ(draws(), 0u);
}

TEST_F(BattleBaseTest, LotteryStopsAtTheFirstSuccess) {
    // At 30 percent the rolls 45 and 70 miss and 12 hits on the third try, which leaves the 5
    // unread.
    scriptRolls({45, 70, 12, 5});
    EXPECT_TRUE(BattleBase::getLotteryPercent(30, 3));
    EXPECT_EQ(draws(), 3u);
    EXPECT_EQ(engine::RandomSource::shared().scriptedRemaining(BattleBase::kRandomStream), 1u);
    // Drops the unread 5, which would otherwise still be waiting when the next rolls are scripted.
    engine::RandomSource::shared().clearScripts();

    // A try succeeds when the roll is below the percent, so 30 misses at 30 percent, while at 100
    // percent even the highest roll of 99 hits.
    scriptRolls({30, 99});
    EXPECT_FALSE(BattleBase::getLotteryPercent(30, 2)) << "a roll equal to the percent fails";
    scriptRolls({99});
    EXPECT_TRUE(BattleBase::getLotteryPercent(100, 1));
    EXPECT_EQ(engine::RandomSource::shared().drawCount(engine::RandomSource::kEngineStream), 0u)
        << "the rolls never move the engine's own stream";
}

TEST_F(BattleBaseTest, ASeedReplaysTheRolls) {
    const auto rolls = [] {
        // Seeding inside the lambda restarts the stream on both calls; without it the second run
        // would carry on from where the first one ended.
        engine::RandomSource::shared().setSeed(1234);
        std::vector<bool> results;
        for (int i = 0; i < 50; ++i) results.push_back(BattleBase::getLotteryPercent(40, 2));
        return results;
    };
    EXPECT_EQ(rolls(), rolls());
}

TEST_F(BattleBaseTest, SidesOfCharaTypes) {
    // Indexed by type: 1, 3 and 5 are on the player's side, 2 and 4 on the enemy's, and 0 and 6 on
    // neither.
    const BattleBase::SideType expected[] = {BattleBase::kSideTypeNone,   BattleBase::kSideTypePlayer,
                                             BattleBase::kSideTypeEnemy,  BattleBase::kSideTypePlayer,
                                             BattleBase::kSideTypeEnemy,  BattleBase::kSideTypePlayer,
                                             BattleBase::kSideTypeNone};
    for (int type = 0; type <= 6; ++type) EXPECT_EQ(BattleBase::getSideType(type), expected[type]) << type;
}

TEST_F(BattleBaseTest, WholeTypesOfEachFamily) {
    struct Case {
        PHPDefine::AilmentWholeType got;
        int expected;
    };
    // The families share one numbering, each with its own offset: element types keep their number,
    // others add 4, status adds 6 and special adds 10. For example, status type 4 becomes 10. A
    // type its family does not know becomes 0.
    const Case cases[] = {
        {ElementAilment::toWholeType(1), 1},  {ElementAilment::toWholeType(4), 4},  {ElementAilment::toWholeType(5), 0},
        {OthersAilment::toWholeType(1), 5},   {OthersAilment::toWholeType(2), 6},   {OthersAilment::toWholeType(3), 0},
        {StatusAilment::toWholeType(1), 7},   {StatusAilment::toWholeType(4), 10},  {StatusAilment::toWholeType(0), 0},
        {SpecialAilment::toWholeType(1), 11}, {SpecialAilment::toWholeType(2), 12}, {SpecialAilment::toWholeType(9), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
    const ElementAilment odd(2, 3, 7);
    EXPECT_EQ(odd.getType(), 7) << "an element ailment keeps its own type";
    EXPECT_EQ(odd.getWholeType(), 0);
}

}  // namespace
