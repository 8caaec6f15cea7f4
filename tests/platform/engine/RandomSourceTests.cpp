/*
 * Checks random numbers from the raw generator up to shuffles. The Mersenne Twister is first
 * compared with std::mt19937; the rest goes through the shared RandomSource, which the fixture
 * resets around each test. A seed fixes the unnamed stream and the named ones alike, while
 * script() queues raw outputs that a stream hands out before its generator's own. Scripted outputs
 * make the mapping to integers, unit values and swap partners exactly checkable, and drawCount()
 * tells how many raw outputs a call used up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "engine/RandomSource.h"

using engine::MersenneTwister;
using engine::RandomSource;

namespace {

class RandomSourceTest : public ::testing::Test {
protected:
    // The source is shared by the whole process, so seeds, scripts and counts would leak into
    // other tests without a reset on both sides.
    RandomSource& random = RandomSource::shared();
    void SetUp() override { random.reset(); }
    void TearDown() override { random.reset(); }
};

TEST(MersenneTwister, MatchesTheReferenceSequence) {
    // The 10000th output of the default seed is fixed by the C++ standard.
    MersenneTwister mt;
    uint32_t v = 0;
    for (int i = 0; i < 10000; ++i) v = mt.next();
    EXPECT_EQ(v, 4123659995u);
    for (uint32_t seed : {1u, 42u, 0xdeadbeefu}) {
        MersenneTwister ours(seed);
        std::mt19937 reference(seed);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours.next(), reference()) << seed << " at " << i;
    }
}

TEST_F(RandomSourceTest, TheEngineStreamIsTheSeededTwister) {
    random.setSeed(77);
    std::mt19937 reference(77);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(random.next(), reference());
    EXPECT_EQ(random.drawCount(), 10u);
}

TEST_F(RandomSourceTest, TheGlobalSeedReplaysEveryStreamWhateverTheOrder) {
    random.setSeed(123);
    std::vector<uint32_t> battle, effects;
    for (int i = 0; i < 5; ++i) battle.push_back(random.next("battle"));
    // A stream's values must not depend on when it is first used: the second round draws effects
    // before battle and still expects the same values from each.
    for (int i = 0; i < 5; ++i) effects.push_back(random.next("effects"));

    random.reset();
    random.setSeed(123);
    std::vector<uint32_t> effects2, battle2;
    for (int i = 0; i < 5; ++i) effects2.push_back(random.next("effects"));
    for (int i = 0; i < 5; ++i) battle2.push_back(random.next("battle"));
    EXPECT_EQ(battle, battle2);
    EXPECT_EQ(effects, effects2);
    EXPECT_NE(battle, effects);

    random.setSeed(123);  // re-seeding restarts streams already in use
    EXPECT_EQ(random.next("battle"), battle[0]);
    random.setSeed(124);
    EXPECT_NE(random.next("battle"), battle[0]);
}

TEST_F(RandomSourceTest, UniformIntsStayInsideInclusiveBoundsAndReachBoth) {
    struct Case { int64_t low, high; };
    // {10, 3} passes the bounds the wrong way round and {7, 7} leaves a single value. The widest
    // case has 11 values, so missing an end in 2000 draws is practically impossible.
    for (const Case& c : {Case{0, 1}, Case{1, 6}, Case{-5, 5}, Case{10, 3}, Case{7, 7}}) {
        int64_t lo = std::min(c.low, c.high), hi = std::max(c.low, c.high);
        bool sawLow = false, sawHigh = false;
        for (int i = 0; i < 2000; ++i) {
            int64_t v = random.uniformInt(c.low, c.high);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            sawLow |= v == lo;
            sawHigh |= v == hi;
        }
        EXPECT_TRUE(sawLow && sawHigh) << c.low << ".." << c.high;
    }
    // The full range holds 2^64 values, a count that wraps to 0 in uint64_t, so a plain remainder
    // by it would divide by zero. Returning at all is the check here.
    int64_t wide = random.uniformInt(INT64_MIN, INT64_MAX);
    (void)wide;
    // One 32-bit output cannot cover 2^40 + 1 values.
    EXPECT_GE(random.uniformInt(0, int64_t{1} << 40), 0);
}

TEST_F(RandomSourceTest, UniformIntsRejectTheUnevenTail) {
    // span 3: 2^32 % 3 == 1, so the single highest output is redrawn.
    random.script({0xffffffffu, 4});
    EXPECT_EQ(random.uniformInt(0, 2), 1);
    EXPECT_EQ(random.drawCount(), 2u);

    // At the edge of the tail: the highest output kept gives its remainder at once, the lowest
    // one rejected is redrawn (here into 5 % span). A span that divides 2^32 rejects nothing.
    struct Case { int64_t low, high; uint32_t lastKept; };
    // In each case lastKept leaves the remainder span - 1, so the expected result is high. For
    // 1..100, 4294967199 % 100 is 99, which gives 100.
    const Case cases[] = {
        {0, 2, 0xfffffffeu},                        // 2^32 % 3 == 1
        {1, 100, 0xffffffffu - 96},                 // 2^32 % 100 == 96
        {-7, -7 + (int64_t{1} << 31), 0xfffffffeu - 0x7ffffffeu},  // span 2^31 + 1
        {0, 1023, 0xffffffffu},                     // a power of two
        {5, 5 + (int64_t{1} << 32) - 1, 0xffffffffu},  // the whole 32-bit range
    };
    for (const Case& c : cases) {
        const uint64_t span = static_cast<uint64_t>(c.high - c.low) + 1;
        random.reset();
        random.script({c.lastKept});
        EXPECT_EQ(random.uniformInt(c.low, c.high), c.low + static_cast<int64_t>(c.lastKept % span)) << span;
        EXPECT_EQ(random.drawCount(), 1u) << span;
        // No output lies above 0xffffffff, and adding 1 would wrap to 0, which is not a rejected
        // value.
        if (c.lastKept == 0xffffffffu) continue;
        random.reset();
        random.script({c.lastKept + 1, 5});
        // The redrawn 5 gives 5 % 3 = 2 for 0..2 and 1 + 5 % 100 = 6 for 1..100.
        EXPECT_EQ(random.uniformInt(c.low, c.high), c.low + static_cast<int64_t>(5 % span)) << span;
        EXPECT_EQ(random.drawCount(), 2u) << span;
    }
}

TEST_F(RandomSourceTest, AHandleDrawsFromItsNamedStreamAndOutlivesAReset) {
    random.setSeed(123);
    std::vector<int64_t> byName;
    for (int i = 0; i < 6; ++i) byName.push_back(random.uniformInt(0, 999, "battle"));

    // Kept across resets as a static would be; the draws through it and by name share one stream.
    const RandomSource::StreamHandle handle("battle");
    // By the second round the handle has already found a stream that the reset then drops, so a
    // stale lookup would show up here.
    for (uint32_t seed : {123u, 123u}) {
        random.reset();  // drops the stream the handle found: it must look it up afresh
        random.setSeed(seed);
        std::vector<int64_t> mixed;
        for (int i = 0; i < 3; ++i) {
            mixed.push_back(random.uniformInt(0, 999, handle));
            mixed.push_back(random.uniformInt(0, 999, "battle"));
        }
        EXPECT_EQ(mixed, byName);
        EXPECT_EQ(random.drawCount("battle"), 6u);
    }
    random.script({RandomSource::outputFor(42, 0, 999)}, "battle");
    EXPECT_EQ(random.uniformInt(0, 999, handle), 42);
    // A range of one value uses no output: six draws and the scripted one make the 7 counted
    // below.
    EXPECT_EQ(random.uniformInt(7, 7, handle), 7);
    EXPECT_EQ(random.drawCount("battle"), 7u);
}

TEST_F(RandomSourceTest, ScriptedOutputsComeFirstThenTheGenerator) {
    random.setSeed(9);
    std::mt19937 reference(9);
    // outputFor works against the direction of uniformInt: it gives a raw output that maps to 3
    // within 1..6.
    random.script({5, RandomSource::outputFor(3, 1, 6)});
    EXPECT_EQ(random.scriptedRemaining(), 2u);
    EXPECT_EQ(random.next(), 5u);
    EXPECT_EQ(random.uniformInt(1, 6), 3);
    EXPECT_EQ(random.next(), reference());  // the twister did not advance while scripted
    random.script({0}, "other");
    EXPECT_EQ(random.scriptedRemaining("other"), 1u);
    random.clearScripts();
    EXPECT_EQ(random.scriptedRemaining("other"), 0u);
}

TEST_F(RandomSourceTest, UnitValuesAreBelowOne) {
    random.script({0, 0xffffffffu, 0xffffffffu});
    EXPECT_EQ(random.unit(), 0.0);
    EXPECT_LT(random.unit(), 1.0);
    // Converted straight to float, 0xffffffff rounds up to 2^32, and dividing that by 2^32 would
    // give exactly 1.0f.
    EXPECT_LT(random.unitFloat(), 1.0f);
}

TEST_F(RandomSourceTest, ShufflesArePermutationsAndReplay) {
    std::vector<int> items(20);
    std::iota(items.begin(), items.end(), 0);
    random.setSeed(5);
    auto a = items;
    random.shuffle(a);
    random.setSeed(5);
    auto b = items;
    random.shuffle(b);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, items);
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, items);

    // Scripted: every swap partner drawn as index 0 rotates the first element to the back.
    std::vector<int> three{1, 2, 3};
    // Partners are drawn from the back: swapping index 2 with 0 turns {1,2,3} into {3,2,1}, then
    // swapping index 1 with 0 gives {2,3,1}. Three elements need two draws.
    random.script({0, 0});
    random.shuffle(three);
    EXPECT_EQ(three, (std::vector<int>{2, 3, 1}));
    std::vector<int> empty;
    // The call only has to return: there is nothing to swap, and size() - 1 would wrap around on
    // an empty vector.
    random.shuffle(empty);
}

}  // namespace
