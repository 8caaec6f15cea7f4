/*
 * Pins down lookups that turn a number or a short text into a name, an affinity or an int, and two
 * holders that keep state between calls. The lookups are static and are checked at both edges of
 * their input, where they answer with a fallback instead of failing. The ranking holder gathers
 * rows over several loads, and the apply flag lives in a single shared instance that has to be
 * destroyed around its test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "DataTestSupport.h"
#include "data/master/ApplyManager.h"
#include "data/master/CharacterElementUtils.h"
#include "data/master/CharacterKindUtils.h"
#include "data/master/CharacterRanking.h"
#include "data/master/CharacterRarityUtils.h"
#include "data/master/RowReader.h"

namespace {

TEST(MasterHelperTest, ElementNamesAndAffinities) {
    // The suffix is the level minus one, so level 3 reads "+2"; at level 1 and below it is
    // dropped.
    EXPECT_EQ(CharacterElementUtils::getElementName(1, 3), "火 +2");
    EXPECT_EQ(CharacterElementUtils::getElementName(1, 1), "火");
    EXPECT_EQ(CharacterElementUtils::getElementName(1, 0), "火") << "no element level reads as level 1";
    EXPECT_EQ(CharacterElementUtils::getElementName(1, -3), "火");
    EXPECT_EQ(CharacterElementUtils::getElementName(2, 2), "水 +1");
    EXPECT_EQ(CharacterElementUtils::getElementName(PHPDefine::kCharacterElementDark), "闇");
    EXPECT_EQ(CharacterElementUtils::getElementName(7), "");
    // element -> weak against, resists
    const int affinities[][3] = {{1, 2, 4}, {2, 3, 1}, {3, 4, 2}, {4, 1, 3}, {5, 6, 0}, {6, 5, 0}, {0, 0, 0}, {7, 0, 0}};
    // Elements 1 to 4 form a ring: 1 is weak against 2, and so 2 resists 1. 5 and 6 are weak
    // against each other and resist nothing, and numbers outside 1 to 6 give 0.
    for (const auto& a : affinities) {
        EXPECT_EQ(CharacterElementUtils::getWeekElement(a[0]), a[1]) << a[0];
        EXPECT_EQ(CharacterElementUtils::getToleranceElement(a[0]), a[2]) << a[0];
    }
}

TEST(MasterHelperTest, KindAndRarityNames) {
    const char* kinds[] = {"", "悪魔", "妖怪", "人間", "機械", "特殊", ""};
    // 0 and 6 lie just outside the named kinds and give an empty text, while the rarities below
    // fall back to "N" at both ends.
    for (int kind = 0; kind <= 6; ++kind) EXPECT_EQ(CharacterKindUtils::getKindName(kind), kinds[kind]) << kind;
    const char* rarities[] = {"N", "N", "R", "SR", "UR", "LR", "N"};
    for (int rarity = 0; rarity <= 6; ++rarity) {
        EXPECT_EQ(CharacterRarityUtils::getRarityName(rarity), rarities[rarity]) << rarity;
    }
}

TEST(MasterHelperTest, RankingKeepsEveryCopySortedByRank) {
    const engine::ValueMap reply = datatest::json(R"({"character_ranking": {
      "0": {"character_id": 7, "rank": 3, "point": 10},
      "1": {"character_id": 8, "rank": 1, "point": 90},
      "2": {"character_id": 9, "rank": 2, "point": 50}}})");
    CharacterRanking ranking;
    ranking.setValue(reply, "absent");
    EXPECT_TRUE(ranking.getValues().empty());
    ranking.setValue(reply, "character_ranking");
    // A second load adds to the first instead of replacing it, so three rows become six, and the
    // reply's order 3, 1, 2 comes out sorted.
    ranking.setValue(reply, "character_ranking");
    std::vector<int> ranks;
    for (const auto& value : ranking.getValues()) ranks.push_back(value.rank);
    EXPECT_EQ(ranks, (std::vector<int>{1, 1, 2, 2, 3, 3}));
    EXPECT_EQ(ranking.getValueFromCharacterId(9).point, 50);
    EXPECT_EQ(ranking.getValueFromCharacterId(4).rank, 0) << "a row of zeros";
    EXPECT_EQ(ranking.getValueFromRank(2).size(), 2u);
    EXPECT_TRUE(ranking.getValueFromRank(5).empty());
}

TEST(MasterHelperTest, ApplyFlagFollowsTheReply) {
    // The instance is shared by the whole process, so a fresh one is needed for the flag to start
    // out false.
    ApplyManager::destroyInstance();
    ApplyManager* manager = ApplyManager::getOrCreate();
    EXPECT_FALSE(manager->getApplyFlag());
    manager->callbackRequest(datatest::json(R"({"apply": 1})"));
    EXPECT_TRUE(manager->getApplyFlag());
    manager->callbackRequest(datatest::json(R"({"other": 0})"));
    EXPECT_TRUE(manager->getApplyFlag()) << "without the key nothing changes";
    manager->callbackRequest(datatest::json(R"({"apply": 0})"));
    EXPECT_FALSE(manager->getApplyFlag());
    ApplyManager::destroyInstance();
}

}  // namespace

TEST(RowReaderTest, WholeDecimalPiecesWithinIntRangeOnly) {
    struct Case { const char* piece; std::optional<int> value; };
    // A leading space is accepted but a trailing letter is not. One past either end of a 32-bit
    // int gives no value instead of a wrapped one.
    const Case cases[] = {{"12", 12}, {"-3", -3}, {" 7", 7}, {"", std::nullopt}, {"x", std::nullopt},
                          {"2a", std::nullopt}, {"2147483647", 2147483647}, {"2147483648", std::nullopt},
                          {"-2147483649", std::nullopt}, {"99999999999999999999", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(RowReader::toDecimal(c.piece), c.value) << "\"" << c.piece << "\"";
}
