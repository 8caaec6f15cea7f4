/*
 * Feeds the battle arithmetic, and the classes built on it, values at the ends of the int range
 * and checks that results stop there instead of wrapping. The helper functions come first, then
 * damage, stats, continues, skills, gauges and roll counts, partly through the fixture's manager.
 * script() sets the random rolls for the calls after it, so its entries must match the order in
 * which those calls draw. place() gives back a pointer to the placed combatant, through which
 * later changes are read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BattleTestCombatants.h"
#include "FormulaTestFixture.h"
#include "battle/rules/BattleArithmetic.h"
#include "battle/rules/TurnStartData.h"
#include "data/master/EquipmentSkillMasterValue.h"
#include "data/master/EsotericMaster.h"

namespace {

using battletest::fighter;
using battletest::spread;
using Kind = EquipmentSkillMasterValue;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
// The values the battle can reach: nothing, one, past a float's exact integers, ten million,
// the top of the int range.
const int kValues[] = {0, 1, (1 << 24) + 1, 10000000, kMax};

TEST(BattleArithmeticTest, ClampsRoundsAndTakesPercentsExactly) {
    EXPECT_EQ(BattleArithmetic::add(kMax, 1), kMax);
    EXPECT_EQ(BattleArithmetic::add(kMin, -1), kMin);
    // The two ends sum to exactly -1; only a result outside the range is clamped.
    EXPECT_EQ(BattleArithmetic::add(kMax, kMin), -1);
    EXPECT_EQ(BattleArithmetic::roundToInt(2.5), 3);
    // Halves go away from zero, so -2.5 gives -3 and not -2.
    EXPECT_EQ(BattleArithmetic::roundToInt(-2.5), -3);
    EXPECT_EQ(BattleArithmetic::roundToInt(0.5), 1);
    EXPECT_EQ(BattleArithmetic::roundToInt(1e30), kMax);
    EXPECT_EQ(BattleArithmetic::roundToInt(-1e30), kMin);
    // Converting NaN to an int directly is undefined in C++, so the helper has to catch it and
    // answer 0.
    EXPECT_EQ(BattleArithmetic::roundToInt(std::nan("")), 0);
    EXPECT_EQ(BattleArithmetic::truncToInt(-2.9), -2);
    EXPECT_EQ(BattleArithmetic::truncToInt(std::numeric_limits<double>::infinity()), kMax);
    // The product, about 4.6e18, still fits 64 bits; the quotient, about 4.6e16, then stops at the
    // top.
    EXPECT_EQ(BattleArithmetic::percentOf(kMax, kMax), kMax);
    EXPECT_EQ(BattleArithmetic::percentOf(kMin, kMax), kMin);
    EXPECT_EQ(BattleArithmetic::percentOf(-150, 10), -15);
    EXPECT_EQ(BattleArithmetic::percentOf(1000, 115), 1150) << "1.15 x 1000 is 1150, not the float's 1149";
    // -1 x 1 / 1000 is -0.001, for which an integer division would give 0.
    EXPECT_EQ(BattleArithmetic::perMilleFloor(-1, 1), -1) << "floor, not truncation";
    EXPECT_EQ(BattleArithmetic::perMilleFloor(kMax, kMax), kMax);
    EXPECT_DOUBLE_EQ(BattleArithmetic::percent(59, 200), 29.5) << "a float gives 29.499998";
    // A whole of 0 gives 0 percent instead of a division by zero.
    EXPECT_DOUBLE_EQ(BattleArithmetic::percent(5, 0), 0.0);
    EXPECT_DOUBLE_EQ(BattleArithmetic::percent(kMax, kMax), 100.0);
}

using ArithmeticBoundaryTest = battletest::FormulaTest;

// The first block runs 5 attacks x 3 defences x 3 extra defences x 3 spreads, 135 combinations
// with one roll each.
TEST_F(ArithmeticBoundaryTest, DamageOverEveryAttackAndDefenseAtTheBoundaries) {
    const int defenses[] = {-800, -1, 0};
    for (int attack : kValues) {
        for (int defense : defenses) {
            for (int extra : defenses) {
                for (int percent : {-5, 0, 5}) {
                    script({spread(percent)});
                    // Negative guards count as none, so the hit is the attack with its spread.
                    const double expected = std::max(1.0, std::round(attack + attack * (percent / 100.0)));
                    // Attack 0 still deals 1, the least hit. An attack of 10000000 with a spread
                    // of 5 deals 10500000, and the top of the range with the same spread passes it
                    // and is cut back.
                    EXPECT_EQ(EnemyBattleManager::calculateDamage(attack, defense, 1.0f, 1.0f, extra),
                              static_cast<int>(std::min(expected, double(kMax))))
                        << attack << " " << defense << " " << extra << " " << percent;
                }
            }
        }
    }
    // Both guards take the same value here, and at the last one their sum no longer fits an int;
    // the hit must still lie between 1 and the top.
    for (int defense : kValues) {
        script({spread(0)});
        const int dealt = EnemyBattleManager::calculateDamage(kMax, defense, 2.0f, 2.0f, defense);
        EXPECT_GE(dealt, 1) << defense;
        EXPECT_LE(dealt, kMax) << defense;
    }
    // Two rolls, one for each of the two calls below.
    script({spread(0), spread(0)});
    EXPECT_EQ(EnemyBattleManager::calculateDamage(kMax, 0, std::numeric_limits<float>::infinity(), 1.0f, 0), kMax);
    EXPECT_EQ(EnemyBattleManager::calculateDamage(0, 0, std::numeric_limits<float>::infinity(), 1.0f, 0), 1)
        << "no attack at an infinite multiplier is NaN: the least";
}

TEST_F(ArithmeticBoundaryTest, HpAndStatsAtTheBoundaries) {
    EquipmentStatus gear;
    gear.setEquipmentSkillValue(Kind::kValueKindStatusValue, "1000:1000:1000:1000:1000");
    // Adds 2^31 - 1 to the 1000 already held in each of the five stats, so each sum would pass the
    // top.
    gear.setEquipmentSkillValue(Kind::kValueKindStatusValue, "2147483647:2147483647:2147483647:2147483647:2147483647");
    EXPECT_EQ(gear.getStatus(), EquipmentStatus::Status(kMax, kMax, kMax, kMax, kMax)) << "stacked cards stop at the top";
    for (int value : kValues) {
        CharacterStatus status = fighter(1, BattleBase::kCharaTypeParty, value, value, value,
                                         PHPDefine::kCharacterElementNone, &gear, value);
        // The gear alone brings 2^31 - 1, so the stats stand at the top even for a combatant whose
        // own values are 0.
        EXPECT_EQ(status.getHpMax(), kMax) << value;
        EXPECT_EQ(status.getAttackValue(), kMax) << value;
        EXPECT_EQ(status.getDefenseValue(), kMax) << value;
        EXPECT_EQ(status.getCriticalValue(), kMax) << value;
        EXPECT_EQ(status.getSpeedValue(), kMax) << value;
        status.setHp(value);
        EXPECT_EQ(status.addHp(kMax), kMax) << value;
        EXPECT_EQ(status.subHp(kMax), 0) << value;
        // The damage above left 0 HP, so the value is set again. For a value of 0 the next line
        // computes 0 - (-2^31) = 2^31, one more than an int can hold.
        status.setHp(value);
        EXPECT_EQ(status.subHp(kMin), kMax) << "a negative damage of the whole range heals to the top";
        // The limits differ by stat: attack and speed stop at kStatusValueMax, the critical value
        // at the top of the int range, and a lowered defence at 0.
        EXPECT_EQ(status.addAttackValue(kMax), CharacterStatus::kStatusValueMax) << value;
        EXPECT_EQ(status.addDefenseValue(kMin), 0) << value;
        EXPECT_EQ(status.addCriticalValue(kMax), kMax) << value;
        EXPECT_EQ(status.addSpeedValue(kMax), CharacterStatus::kStatusValueMax) << value;
    }
}

// The turn start's record adds the ticks of one combatant at the ends of the range, and takes a
// damage as its negation without overflowing on INT_MIN.
TEST(TurnStartDataTest, TicksAddUpWithinTheIntRange) {
    struct Case {
        int start;
        int damage;  // taken: the change is -damage
        int expected;
    };
    // The case {-2, kMin} tells the order of steps: -2 + 2^31 is 2147483646, kMax - 1, which fits.
    // Clamping the negated damage to kMax first would give kMax - 2. From 0 the same damage makes
    // 2^31 and stops at kMax.
    const Case cases[] = {
        {0, kMax, -kMax},       {-kMax, 1, kMin},        {-kMax, 750, kMin},     {kMin, 1, kMin},
        {kMin, kMax, kMin},     {0, kMin, kMax},         {-2, kMin, kMax - 1},   {1, kMin, kMax},
        {kMax, kMin, kMax},     {kMax, -1, kMax},        {kMin, -1, kMin + 1},   {0, 0, 0},
        {-250, 500, -750},      {kMax - 1, -1, kMax},    {kMin + 1, 1, kMin},    {kMin + 1, 2, kMin},
    };
    for (const Case& c : cases) {
        TurnStartData record;
        record.setHpValue(c.start);
        record.subHpValue(c.damage);
        EXPECT_EQ(record.getHpValue(), c.expected) << c.start << " - " << c.damage;
    }
    // The same ends through addHpValue(), where the change keeps its sign: kMax + kMin is -1 with
    // nothing clamped, and kMax - 1 plus 1 reaches the top without passing it.
    const struct {
        int start, change, expected;
    } additions[] = {{kMax, 1, kMax}, {kMax, kMax, kMax}, {kMin, -1, kMin}, {kMin, kMin, kMin}, {kMax, kMin, -1},
                     {kMax - 1, 1, kMax}, {-5, 3, -2}};
    for (const auto& c : additions) {
        TurnStartData record;
        record.setHpValue(c.start);
        record.addHpValue(c.change);
        EXPECT_EQ(record.getHpValue(), c.expected) << c.start << " + " << c.change;
    }
}

// A continue makes the base stats a percent of the copies, and the stage's element effect a
// percent of the stats: both stop at the ends of the range (130 % of 1.66e9 is past the top).
TEST_F(ArithmeticBoundaryTest, AContinueAndAStageEffectStopAtTheEndsOfTheRange) {
    struct Case {
        int base;
        int percent;
        int expected;
    };
    // Two bases straddle the limit at 130 %: 1651910497 gives 2147483646.1, truncated to kMax - 1,
    // and 1651910499 gives 2147483648.7, past the top. Fractions are cut toward zero, as 999 x 90
    // % = 899.1 gives 899. Two negative factors make a positive result: kMin x -1 % is 21474836.
    const Case cases[] = {
        {kMax, 130, kMax},          {1700000000, 130, kMax},    {1651910499, 130, kMax},  {1651910497, 130, kMax - 1},
        {kMin, 130, kMin},          {-1700000000, 130, kMin},   {kMax, 100, kMax},        {kMin, 100, kMin},
        {1000, 115, 1150},          {999, 90, 899},             {kMax, 0, 0},             {kMin, -1, 21474836},
        {kMax, kMax, kMax},         {kMin, kMax, kMin},         {kMax, kMin, kMin},       {1, kMax, 21474836},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + " x " + std::to_string(c.percent) + " %");
        // HP, attack and defence start from the same base, so one expected number serves all
        // three.
        CharacterStatus status = fighter(1, BattleBase::kCharaTypeParty, c.base, c.base, c.base);
        status.setBaseStatsFromCopies(c.percent);
        EXPECT_EQ(status.getBaseHpMax(), c.expected);
        EXPECT_EQ(status.getBaseAttack(), c.expected);
        EXPECT_EQ(status.getBaseDefense(), c.expected);
        // The stage effects scaled here touch attack and defence, so the HP can be an ordinary
        // 100.
        CharacterStatus staged = fighter(1, BattleBase::kCharaTypeParty, 100, c.base, c.base);
        staged.scaleBaseStat(BattleBase::kStageEffectAttack, c.percent);
        staged.scaleBaseStat(BattleBase::kStageEffectDefense, c.percent);
        EXPECT_EQ(staged.getBaseAttack(), c.expected);
        EXPECT_EQ(staged.getBaseDefense(), c.expected);
    }
    // Through the manager: the continues (105 %, 110 %, 115 %) on a party member of 2e9 HP.
    CharacterStatus big = fighter(1, BattleBase::kCharaTypeParty, 2000000000, 10, 0);
    BattleManagerBase::StatusMap statuses;
    statuses[BattleBase::kCharaTypeParty][1] = &big;
    manager->init({}, statuses, nullptr, static_cast<BattleBase::GimmickPattern>(0), 0, PHPDefine::kCharacterElementNone,
                  BattleBase::kStageEffectNone, BattleBase::kStageEffectNone, nullptr, {}, {}, {}, {}, 0, 0, 0.0f);
    // 2000000000 x 105 % is 2100000000 and fits; 110 % would be 2200000000 and 115 % 2300000000,
    // both past the top. Each continue also fills the HP to the new maximum.
    for (int expected : {2100000000, kMax, kMax}) {
        manager->continueRessurection();
        const CharacterStatus* revived = manager->getCharacterStatus(BattleBase::kCharaTypeParty, 1);
        EXPECT_EQ(revived->getBaseHpMax(), expected);
        EXPECT_EQ(revived->getHp(), expected);
    }
}

TEST_F(ArithmeticBoundaryTest, TheLowHpBlockReadsAnExactPercent) {
    EquipmentStatus gear;
    // Below 30 % HP the 40 in the second place of the list lifts the attack from 100 to 140.
    gear.setEquipmentSkillValue(Kind::kValueKindStatusValueByHpLess, "30,0:40:0:0:0");
    struct Case {
        int hp, hpMax;
        bool applies;
    };
    // 59 of 200 is 29.5 % (rounds to 30, not below 30); 147 of 500 is 29.4 % (29).
    for (const Case c : {Case{59, 200, false}, Case{147, 500, true}, Case{kMax / 100 * 29, kMax, true}}) {
        CharacterStatus status = fighter(1, BattleBase::kCharaTypeParty, c.hpMax, 100, 0, PHPDefine::kCharacterElementNone,
                                         &gear);
        // In the third case kMax / 100 * 29 divides first, so it stays within an int: 21474836 x
        // 29 = 622770244. That is just under 29 % of the top, rounds to 29 and so lies below the
        // limit.
        status.setHp(c.hp);
        EXPECT_EQ(status.getAttackValue(), c.applies ? 140 : 100) << c.hp << " of " << c.hpMax;
    }
}

TEST_F(ArithmeticBoundaryTest, ProductsBeforeTheirDivision) {
    CharacterStatus big = fighter(1, BattleBase::kCharaTypeEnemy, kMax, 10, 0);
    // Poison: 5 % of the maximum, then ticked per mille of the maximum again. From about
    // 207,000 HP the 32-bit product hpMax x amount wraps.
    const int amount = EnemyBattleManager::getAilmentValue(PHPDefine::kAilmentWholeTypePoison, 5, &big);
    // 5 % of 2147483647 is 107374182.35, cut to the whole number.
    EXPECT_EQ(amount, 107374182);
    // The exact tick would be about 2.3e14, so it stops at the top.
    EXPECT_EQ(BattleArithmetic::perMilleFloor(kMax, amount), kMax);
    // 207000 x 10350 is 2142450000, just inside 32 bits, and a thousandth of it is 2142450.
    EXPECT_EQ(BattleArithmetic::perMilleFloor(207000, 10350), 2142450);
    EXPECT_EQ(BattleArithmetic::perMilleFloor(10000, 50), 500) << "a poison of value 50 on 10,000 HP ticks 500";
    // The overkill threshold, max x 50.
    EXPECT_TRUE(EnemyBattleManager::isOverKill(kMax, {kMax, 1}));
    // kMax / 2 is 1073741823, half of the top rounded down, and is not enough for an overkill.
    EXPECT_FALSE(EnemyBattleManager::isOverKill(kMax / 2, {kMax, 1}));
    // The gimmick-2 heal, max x 30 / 100.
    EXPECT_EQ(BattleArithmetic::percentOf(kMax, 30), 644245094);
    // The equipment's damage bonus, damage x e.
    EquipmentStatus gear;
    gear.setEquipmentSkillValue(Kind::kValueKindCharaKindDamage, "0:2147483647");
    gear.setEquipmentSkillValue(Kind::kValueKindCharacterElementDamage, "0:2147483647");
    EXPECT_EQ(gear.getDamage(kMax, 3, 1, {}), kMax);
    // 1000 x 2147483647 % is about 2.1e10, so even a small damage reaches the top with this gear.
    EXPECT_EQ(gear.getDamage(1000, 3, 1, {}), kMax);
    EquipmentStatus drain;
    drain.setEquipmentSkillValue(Kind::kValueKindCharaKindDamage, "0:-2147483647");
    // A second card of the same kind brings the sum to -4294967294, below what an int can hold.
    drain.setEquipmentSkillValue(Kind::kValueKindCharaKindDamage, "0:-2147483647");
    EXPECT_EQ(drain.getDamage(kMax, 3, 1, {}), kMin) << "the sum of the percents stops at the int range first";
}

TEST_F(ArithmeticBoundaryTest, RevivalHpAtTheTopOfTheRange) {
    CharacterStatus* member = place(fighter(1, BattleBase::kCharaTypeParty, kMax, 10, 0));
    EXPECT_EQ(manager->getRevivalHp(member), 1932735282) << "90 % of 2^31 - 1 (the product passes 23.9 M HP)";
    // Five counted revivals bring the share down from 90 % to a half, 1073741823 of 2147483647.
    for (int i = 0; i < 5; ++i) manager->addRevivalCount(BattleBase::kSideTypePlayer);
    EXPECT_EQ(manager->getRevivalHp(member), kMax / 2);
}

TEST_F(ArithmeticBoundaryTest, HitsSpecialsAndSkillAmountsAtTheTop) {
    // Both combatants wear this one gear, which gives the reflection checked below its value of
    // 2^31 - 1.
    EquipmentStatus mirror;
    mirror.setFriendData(0, 0, 0, 0, 100, kMax, {}, {}, {}, {}, {}, 0, 0, {}, {}, 0, 0, 0, 0, 0, 0, 0);
    mirror.setEquipmentSkillValue(Kind::kValueKindHealByDefeat, "2147483647");
    CharacterStatus* attacker = place(fighter(1, BattleBase::kCharaTypeParty, kMax, kMax, 0,
                                              PHPDefine::kCharacterElementNone, &mirror));
    CharacterStatus* target = place(fighter(1, BattleBase::kCharaTypeEnemy, kMax, kMax, 0,
                                            PHPDefine::kCharacterElementNone, &mirror));
    EnemyBattleManager::ResultMap results;
    int esoteric = kMax;
    float gauge = 0.0f;
    bool killed = false;
    // Four rolls for the two hits: a percent roll and then a spread for each.
    script({battletest::percentRoll(99), spread(5), battletest::percentRoll(99), spread(5)});
    const int dealt = manager->new_damageFunc(results, attacker, BattleBase::kCharaTypeEnemy, 1, 2, 4.0f, false,
                                              {0.0f, 0.0f}, 0, esoteric, gauge, killed);
    EXPECT_EQ(dealt, kMax) << "two top hits add up to the top, not past it";
    EXPECT_TRUE(killed);
    EXPECT_EQ(target->getHp(), 0);
    ActionResultData actorResult;
    // The lowest percent roll, under which the reflection takes place.
    script({battletest::percentRoll(0)});
    manager->actionResultSpecial(actorResult, 1, attacker, target, kMax, 1, false);
    EXPECT_EQ(attacker->getHp(), 0) << "a reflection of value 2^31 - 1 on a top hit";

    EnemyBattleManager::DamageTable damage;
    EnemyBattleManager::AilmentTable ailment;
    EnemyBattleManager::SupportTable support;
    CharacterStatus* healer = place(fighter(2, BattleBase::kCharaTypeParty, kMax, 10, 0));
    // The hits and the reflection above left both at 0 HP, so they are revived before the skills
    // are resolved.
    attacker->revival(0);
    target->revival(0);
    target->setHp(1);
    bool reorder = false;
    int first = 0;
    for (const char* text : {"202,2,1,1,1:100:0:2147483647,", "205,2,1,1,1:100:0:2147483647,",
                             "203,2,1,1,1:100:0:2147483647,"}) {
        // A fresh table for each skill, so that an entry left by the one before cannot pass for
        // this one's.
        ailment = EnemyBattleManager::AilmentTable();
        const SkillDataValue value(text);
        manager->createSkillValueResultData(damage, ailment, support, 2, healer, 0, &value, reorder, 0, first);
        // A fatal check, because the next line dereferences the entry.
        ASSERT_NE(ailment.find(BattleBase::kCharaTypeEnemy, 1), nullptr) << text;
        const auto gives = ailment.find(BattleBase::kCharaTypeEnemy, 1)->getGiveData();
        EXPECT_EQ(gives.at(PHPDefine::kAilmentWholeTypeAttack)->getValue(), kMax) << text;
    }
    // Makes the attacker the fallen party member that the next skill brings back.
    attacker->setDie(0);
    const SkillDataValue revive("500,1,1,1,100,");
    manager->createSkillValueResultData(damage, ailment, support, 2, healer, 0, &revive, reorder, 0, first);
    EXPECT_EQ(support.find(BattleBase::kCharaTypeParty, 1)->getValue(), kMax) << "max x 100 / 100";
    EnemyBattleManager::AilmentFuncData gives;
    gives.setGiveData(kMax, kMax, kMax, PHPDefine::kAilmentWholeTypeAttack);
    // The same ailment given twice is merged into one entry; its rate and value would each add up
    // to 4294967294 and stop at the top.
    gives.setGiveData(kMax, kMax, kMax, PHPDefine::kAilmentWholeTypeAttack);
    const AilmentGiveData* merged = gives.getGiveData().at(PHPDefine::kAilmentWholeTypeAttack);
    EXPECT_EQ(merged->getRate(), kMax);
    EXPECT_EQ(merged->getValue(), kMax);
    ActionResultData result;
    script({battletest::percentRoll(0)});
    manager->new_ailmentFunc(&result, actions, BattleBase::kCharaTypeEnemy, 1, kMax, gives.getGiveData(),
                             static_cast<PHPDefine::CharacterSkillKind>(1));
    EXPECT_EQ(target->getStatusAilment().at(0).getTurn(), kMax) << "turns + 1 stops at the top";
}

TEST_F(ArithmeticBoundaryTest, GaugesAndRatesAtTheirMaxima) {
    manager->setEsotericGauge(90);
    // 90 + 2147483647 already passes the int range, so the addition itself must not wrap before
    // the gauge's own limit applies.
    manager->addEsotericGauge(kMax);
    EXPECT_EQ(manager->getEsotericGauge(), BattleBase::kEsotericGaugeMax);
    manager->subEsotericGauge(kMax);
    EXPECT_EQ(manager->getEsotericGauge(), 0);
    manager->subEsotericGauge(kMin);
    EXPECT_EQ(manager->getEsotericGauge(), BattleBase::kEsotericGaugeMax) << "a negative use stays within the gauge";

    // The statuses below take their chant and base power from this row, so it must be in the table
    // before they are built.
    datatest::fill<EsotericMaster>(R"({"update_time": 1,
        "1": {"esoteric_id": 1, "name": "n", "chant": 2147483647, "value": "100,2,1,1,2147483647,"}})");
    const EsotericStatus top(1, kMax, kMax, kMax, SkillUtils::getInitSkillCorrectMap(), 0, 0, 0, 0);
    EXPECT_EQ(top.getAddGauge(), kMax) << "chant x chant rate";
    EXPECT_EQ(top.getAttack(), kMax) << "2 x base power x magic";
    // The same row with rates of -2^31: the product turns negative and stops at the lower end.
    const EsotericStatus low(1, kMin, kMin, kMin, SkillUtils::getInitSkillCorrectMap(), 0, 0, 0, 0);
    EXPECT_EQ(low.getAddGauge(), kMin);
}

TEST_F(ArithmeticBoundaryTest, HitCountsAndRollCountsAreBounded) {
    CharacterStatus* attacker = place(fighter(1, BattleBase::kCharaTypeParty, 1000, 1000, 0));
    place(fighter(1, BattleBase::kCharaTypeEnemy, kMax, 10, 0));
    EnemyBattleManager::ResultMap results;
    int esoteric = 0;
    float gauge = 0.0f;
    bool killed = false;
    // Asks for 2^31 - 1 hits, yet the record may hold no more than kHitCountMax. Without that
    // bound the call would work through some two thousand million hits.
    manager->new_damageFunc(results, attacker, BattleBase::kCharaTypeEnemy, 1, kMax, 1.0f, false, {0.0f, 0.0f}, 0,
                            esoteric, gauge, killed);
    EXPECT_EQ(results.find(BattleBase::kCharaTypeEnemy, 1)->getHitData().size(),
              static_cast<size_t>(EnemyBattleManager::kHitCountMax));
    EXPECT_EQ(manager->new_damageFunc(results, attacker, BattleBase::kCharaTypeEnemy, 1, 0, 1.0f, false, {0.0f, 0.0f},
                                      0, esoteric, gauge, killed),
              0)
        << "no hits, and no division by the hit count";
    // The count of random draws so far; the difference afterwards is what the one ailment call
    // made.
    const uint64_t before = draws();
    OwnedMap<PHPDefine::AilmentWholeType, AilmentGiveData> never;
    // A rate of 0 lets no roll succeed, so nothing ends the rolling early and the count runs up to
    // kRollCountMax.
    never.set(PHPDefine::kAilmentWholeTypePoison, AilmentGiveData(0, 1, 1, PHPDefine::kAilmentWholeTypePoison));
    ActionResultData result;
    manager->new_ailmentFunc(&result, actions, BattleBase::kCharaTypeEnemy, 1, kMax, never.view(),
                             static_cast<PHPDefine::CharacterSkillKind>(1));
    EXPECT_EQ(draws() - before, static_cast<uint64_t>(EnemyBattleManager::kRollCountMax));
}

// As the Part has it: light and dark have no opposite element, so the debuff falls on element 0.
TEST_F(ArithmeticBoundaryTest, UnderALightStageTheDebuffFallsOnElementZero) {
    CharacterStatus none = fighter(1, BattleBase::kCharaTypeParty, 1000, 1000, 999);
    CharacterStatus light = fighter(2, BattleBase::kCharaTypeParty, 1000, 1000, 999, PHPDefine::kCharacterElementLight);
    CharacterStatus dark = fighter(3, BattleBase::kCharaTypeParty, 1000, 1000, 999, PHPDefine::kCharacterElementDark);
    BattleManagerBase::StatusMap statuses;
    // Keyed by position: 1 is the member without an element, 2 the light one, 3 the dark one.
    for (CharacterStatus* member : {&none, &light, &dark}) statuses[BattleBase::kCharaTypeParty][member->getPositionId()] = member;
    manager->init({}, statuses, nullptr, static_cast<BattleBase::GimmickPattern>(0), 0, PHPDefine::kCharacterElementLight,
                  BattleBase::kStageEffectAttack, BattleBase::kStageEffectDefense, nullptr, {}, {}, {}, {}, 0, 0, 0.0f);
    EXPECT_EQ(manager->getCharacterStatus(BattleBase::kCharaTypeParty, 1)->getBaseDefense(), 899) << "999 x 0.9, truncated";
    // The light member shares the stage's element and gets the bonus, 1000 x 1.1 = 1100.
    EXPECT_EQ(manager->getCharacterStatus(BattleBase::kCharaTypeParty, 2)->getBaseAttack(), 1100);
    // The dark member keeps its full 999, since the debuff went to member 1.
    EXPECT_EQ(manager->getCharacterStatus(BattleBase::kCharaTypeParty, 3)->getBaseDefense(), 999);
}

TEST_F(ArithmeticBoundaryTest, TheGimmickSlotsAndTheContinueLimitAtTheTop) {
    EnemyStatus enemy = battletest::waveEnemy(1);
    CharacterStatus member = battletest::combatant(1, BattleBase::kCharaTypeParty, 50);
    BattleManagerBase::StatusMap statuses;
    statuses[BattleBase::kCharaTypeParty][1] = &member;
    EnemyBattleManager::Wave wave = {{1, &enemy}};
    manager->init({wave}, statuses, nullptr, static_cast<BattleBase::GimmickPattern>(0), kMax,
                  PHPDefine::kCharacterElementNone, BattleBase::kStageEffectNone, BattleBase::kStageEffectNone, nullptr,
                  {}, {}, {}, {}, kMax, 0, 0.0f);
    // Has to follow init(), which supplies the wave and the numbers at the top; the gimmick slots
    // are read after it.
    manager->setBeginBattleData();
    int withGimmick = 0;
    // An entry of 0 is a slot without a gimmick, so the sum counts the filled ones.
    for (auto gimmick : manager->getGimmickTypes()) withGimmick += gimmick != 0 ? 1 : 0;
    EXPECT_EQ(withGimmick, 2) << "a correct number at the top gives every slot a gimmick";
    manager->continueRessurection();
    // 2147483647 / 2 is 1073741823.5 and rounds to 1073741824; the integer division kMax / 2 drops
    // the half, hence the + 1.
    EXPECT_EQ(manager->getLimitTurn(), kMax / 2 + 1) << "half of 2^31 - 1 rounded half away from zero";
}

}  // namespace
