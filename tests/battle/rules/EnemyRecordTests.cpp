/*
 * Checks the plain records the battle rules read: an enemy's status with the skill patterns parsed
 * from its text, the stage effect's opposite element, and the defaults of an attack priority. The
 * enemy tests build a status through one helper that varies only the pattern text, then read the
 * parsed result back through the getters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/rules/AttackPriority.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/rules/EnemyStatus.h"
#include "battle/rules/StageEffectData.h"

namespace {

std::unique_ptr<EnemyStatus> enemy(const std::string& patterns) {
    return std::make_unique<EnemyStatus>(
        3, "小鬼", BattleBase::kCharaTypeEnemy, 1, PHPDefine::kEquipmentKindContentHammer, 100, 30, 20, 10, 2, nullptr,
        PHPDefine::kCharacterElementEarth, 1, 4, PHPDefine::kCharacterKindYokai,
        static_cast<PHPDefine::BattleEncountKind>(1), BattleBase::kChestType2, 40,
        static_cast<PHPDefine::CharaViewType>(1), patterns, 1, 2);
}

using Skills = EnemySkillData::Skills;

// Underscores part the patterns and commas the fields: pattern number, rate, then id:weight pairs.
// So "1,300,1001:50,1002:50" becomes key 1 with rate 300 and two skills.
TEST(EnemyStatusTest, ReadsSkillPatterns) {
    const auto goblin = enemy("1,300,1001:50,1002:50_6,1000,1003:1");
    ASSERT_EQ(goblin->getEnemySkillData().size(), 2u);
    const EnemySkillData* first = goblin->getEnemySkillData(static_cast<PHPDefine::EnemySkillPattern>(1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getRate(), 300);
    EXPECT_EQ(first->getData(), (Skills{{1001, 50}, {1002, 50}}));
    const EnemySkillData* sixth = goblin->getEnemySkillData(static_cast<PHPDefine::EnemySkillPattern>(6));
    ASSERT_NE(sixth, nullptr);
    EXPECT_EQ(sixth->getRate(), 1000);
    EXPECT_EQ(sixth->getData(), (Skills{{1003, 1}}));
    EXPECT_EQ(goblin->getChestType(), BattleBase::kChestType2);
    EXPECT_EQ(goblin->getDropValue(), 40);
    EXPECT_EQ(goblin->getHpMax(), 100);
}

TEST(EnemyStatusTest, ReadsOddPatternsLeniently) {
    struct Case {
        const char* text;
        std::map<int, std::pair<int, Skills>> patterns;
    };
    // A missing or non-numeric number reads as 0, a third field in a pair is dropped, and empty
    // pieces between separators add nothing. A repeated pattern number replaces the earlier entry,
    // so "2,500_2,700,9:1" keeps rate 700. A negative id becomes 0 while a negative weight stays:
    // "-4:2" gives {0, 2}, "7:-2:9" gives {7, -2}.
    const Case cases[] = {
        {"", {}},
        {"2,500", {{2, {500, {}}}}},
        {"2,500_2,700,9:1", {{2, {700, {{9, 1}}}}}},
        {"3", {{3, {0, {}}}}},
        {"1,300,1001,x:5,7:-2:9,", {{1, {300, {{1001, 0}, {0, 5}, {7, -2}}}}}},
        {"_1,10,5:5__", {{1, {10, {{5, 5}}}}}},
        {"1,300,-4:2", {{1, {300, {{0, 2}}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::map<int, std::pair<int, Skills>> read;
        const auto parsed = enemy(c.text);
        for (const auto& [pattern, data] : parsed->getEnemySkillData()) {
            read[pattern] = {data->getRate(), data->getData()};
        }
        EXPECT_EQ(read, c.patterns);
    }
}

TEST(EnemyStatusTest, CopiesSurviveTheirSource) {
    auto source = enemy("1,300,1001:50");
    const EnemyStatus copy(*source);
    EnemyStatus assigned;
    assigned = *source;
    const CharacterStatus fighting(*source, 7);
    // Changing the source first exposes a copy that shares its skill data, which would then read
    // rate 5; destroying it next exposes one that still points into it.
    source->setEnemySkillData(static_cast<PHPDefine::EnemySkillPattern>(1), EnemySkillData(5, {}));
    source.reset();
    for (const EnemyStatus* held : std::vector<const EnemyStatus*>{&copy, &assigned}) {
        const EnemySkillData* data = held->getEnemySkillData(static_cast<PHPDefine::EnemySkillPattern>(1));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->getRate(), 300);
        EXPECT_EQ(data->getData(), (Skills{{1001, 50}}));
        EXPECT_EQ(held->getName(), "小鬼");
    }
    EXPECT_EQ(fighting.getHp(), 100);
    EXPECT_EQ(fighting.getCriticalValue(), 7);
    EXPECT_EQ(fighting.getCurrentElement(), PHPDefine::kCharacterElementEarth);
}

TEST(StageEffectDataTest, DebuffIsTheOppositeElement) {
    // Indexed by element: 1 and 4 swap, 2 and 3 swap, while 0 and 5 to 7 have no opposite and give
    // 0.
    const int expected[] = {0, 4, 3, 2, 1, 0, 0, 0};
    for (int element = 0; element <= 7; ++element) {
        const StageEffectData effect(static_cast<PHPDefine::CharacterElement>(element), BattleBase::kStageEffectAttack,
                                     BattleBase::kStageEffectDefense);
        EXPECT_EQ(effect.getDebuffElementType(), expected[element]) << element;
    }
    // The second argument decides here: a debuff without a main effect counts as none, a main
    // effect without a debuff does not.
    EXPECT_TRUE(StageEffectData(PHPDefine::kCharacterElementThunder, BattleBase::kStageEffectNone,
                                BattleBase::kStageEffectDefense).isNone());
    EXPECT_TRUE(StageEffectData().isNone());
    EXPECT_FALSE(StageEffectData(PHPDefine::kCharacterElementThunder, BattleBase::kStageEffectSpeed,
                                 BattleBase::kStageEffectNone).isNone());
    const AttackPriority none;
    EXPECT_EQ(none.getPriority(), 0);
    EXPECT_EQ(none.getHp(), 0);
    EXPECT_EQ(AttackPriority(2, 5, 80).getHp(), 80);
}

}  // namespace
