/*
 * Checks the damage arithmetic with scripted random rolls, so that each hit has one exact result.
 * The first tests call the formula functions directly; the later ones place combatants, run whole
 * strikes or attacks, and read the hit results, the combatants and the manager's counts. Scripted
 * rolls are used up in the order the rules draw them, a critical roll before the spread of the
 * same hit, so a script must follow that order. Counting the draws shows that none was added or
 * left out, on which a replay from a seed depends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FormulaTestFixture.h"
#include "data/master/EquipmentSkillMasterValue.h"

namespace {

using battletest::Draw;
using battletest::fighter;
using battletest::percentRoll;
using battletest::spread;
using Element = PHPDefine::CharacterElement;
using DamageFormulaTest = battletest::FormulaTest;

constexpr Element kFire = PHPDefine::kCharacterElementFire;
constexpr Element kWater = PHPDefine::kCharacterElementWater;
constexpr Element kThunder = PHPDefine::kCharacterElementThunder;
constexpr Element kEarth = PHPDefine::kCharacterElementEarth;

// With D as defense plus extra defense, the expected numbers follow attack x (4000 + D) / (4000 +
// 5 x D) - D / 10, then times multiplier, correction and spread. For D = 500 an attack of 1000
// gives 692.31 - 50 = 642.31, a number the strike tests below meet again. Either defense counts as
// 0 when negative; with -800 let through, the divisor would be 4000 - 4000 = 0.
TEST_F(DamageFormulaTest, TheDefenseCurve) {
    struct Case {
        int attack, defense;
        float multiplier, correct;
        int extraDefense, spread, expected;
        const char* why;
    };
    const Case cases[] = {
        {1000, 0, 1.0f, 1.0f, 0, 0, 1000, "1000 x 4000 / 4000"},
        {1000, 1000, 1.0f, 1.0f, 0, 0, 456, "1000 x 5000 / 9000 - 100 = 455.56"},
        {1000, 500, 1.0f, 1.0f, 500, 0, 456, "the support's extra defense adds to the defense"},
        {1000, 0, 0.5f, 1.0f, 0, 0, 500, "one of two hits of multiplier 1"},
        {1000, 0, 1.0f, 1.0f, 0, 5, 1050, "spread +5 %"},
        {1000, 0, 1.0f, 1.0f, 0, -5, 950, "spread -5 %"},
        {5, 0, 0.5f, 1.0f, 0, 0, 3, "2.5 rounds half away from zero"},
        {100, 1000000, 1.0f, 1.0f, 0, 0, 1, "a huge defense: the base is negative, the floor is 1"},
        {0, 0, 1.0f, 1.0f, 0, 0, 1, "no attack still deals the least"},
        {-1, 0, 1.0f, 1.0f, 0, 0, 0, "a negative attack deals nothing"},
        {1000, 0, -1.0f, 1.0f, 0, 0, 0, "a negative multiplier deals nothing"},
        {1000, 0, 1.0f, -0.5f, 0, 0, 0, "a negative correction deals nothing"},
        {1000, -500, 1.0f, 1.0f, 0, 0, 1000, "a negative defense counts as none, not as a zero hit"},
        {1000, 0, 1.0f, 1.0f, -800, 0, 1000, "extra defense -800 would divide by 0: it counts as none"},
        {1000, -800, 1.0f, 1.0f, -800, 0, 1000, "both negative"},
        {1000, 0, 1.0f, 2.0f, 0, 0, 2000, "the element correction"},
    };
    for (const Case& c : cases) {
        const uint64_t before = draws();
        script({spread(c.spread)});
        EXPECT_EQ(EnemyBattleManager::calculateDamage(c.attack, c.defense, c.multiplier, c.correct, c.extraDefense),
                  c.expected)
            << c.why;
        // The spread is drawn even where the result is a floor (so a replay stays in step), but
        // not where a negative input ends the formula first.
        const size_t expectedDraws = c.attack < 0 || c.multiplier < 0 || c.correct < 0 ? 0 : 1;
        EXPECT_EQ(draws() - before, expectedDraws) << c.why;
        // A case that ends before the draw leaves its scripted roll unused. Without clearing, the
        // next case would take that roll instead of its own.
        random().clearScripts();
    }
}

TEST_F(DamageFormulaTest, ElementCorrections) {
    // Level 5 is past the last step, so it falls back to the neutral 1.0 and does not keep the 2.0
    // of level 4.
    EXPECT_FLOAT_EQ(EnemyBattleManager::getElementCorrect(kFire, 5, kEarth), 1.0f) << "level 5 on a strong affinity";
    const float strong[] = {1.5f, 1.65f, 1.8f, 2.0f};
    for (int level = 1; level <= 4; ++level) {
        EXPECT_FLOAT_EQ(EnemyBattleManager::getElementCorrect(kFire, level, kEarth), strong[level - 1]) << level;
    }
    // The level that doubles a strong hit does nothing for a weak one, which stays at half.
    EXPECT_FLOAT_EQ(EnemyBattleManager::getElementCorrect(kFire, 4, kWater), 0.5f) << "a weak affinity";
    EXPECT_FLOAT_EQ(EnemyBattleManager::getElementCorrect(kFire, 4, kFire), 1.0f);
    EXPECT_FLOAT_EQ(EnemyBattleManager::getElementCorrect(PHPDefine::kCharacterElementLight, 1,
                                                          PHPDefine::kCharacterElementDark),
                    1.5f);
    EXPECT_FLOAT_EQ(EnemyBattleManager::getElementCorrect(PHPDefine::kCharacterElementNone, 1, kEarth), 1.0f);
}

TEST_F(DamageFormulaTest, CombosOfElementAndAilment) {
    // The third argument is the ailment type, 1 to 4 in the order of the names. The default-built
    // one has no type and must act like the null pointer at the end: no combo.
    const ElementAilment burn(2, 750, 1), freeze(2, 0, 2), paralysis(2, 0, 3), bind(2, 0, 4), none;
    // Each ailment combos with one element here: burn with earth, freeze with thunder, paralysis
    // with water, bind with fire. Fire on a burned target shows that an ailment alone is not
    // enough.
    EXPECT_EQ(EnemyBattleManager::getComboType(kEarth, &burn), BattleBase::kComboTypeBurn);
    EXPECT_EQ(EnemyBattleManager::getComboType(kThunder, &freeze), BattleBase::kComboTypeFreeze);
    EXPECT_EQ(EnemyBattleManager::getComboType(kWater, &paralysis), BattleBase::kComboTypeParalysis);
    EXPECT_EQ(EnemyBattleManager::getComboType(kFire, &bind), BattleBase::kComboTypeBind);
    EXPECT_EQ(EnemyBattleManager::getComboType(kFire, &burn), BattleBase::kComboTypeNone);
    EXPECT_EQ(EnemyBattleManager::getComboType(kEarth, &none), BattleBase::kComboTypeNone);
    EXPECT_EQ(EnemyBattleManager::getComboType(PHPDefine::kCharacterElementNone, &burn), BattleBase::kComboTypeNone);
    EXPECT_EQ(EnemyBattleManager::getComboType(kEarth, nullptr), BattleBase::kComboTypeNone);
}

TEST_F(DamageFormulaTest, CriticalsDrawOnlyWithoutACombo) {
    uint64_t before = draws();
    // Even a rate of 100 gives no critical here, because the combo decides before a roll is made.
    EXPECT_FALSE(EnemyBattleManager::getCritical(100, BattleBase::kComboTypeBurn));
    EXPECT_EQ(draws(), before) << "a combo draws nothing";
    // A roll is critical when it is below the rate: 29 < 30 is, 30 < 30 is not. A rate of 100
    // accepts even 99 and a rate of 0 refuses even 0, yet both still draw, which makes four draws
    // in all.
    script({percentRoll(99), percentRoll(0), percentRoll(29), percentRoll(30)});
    EXPECT_TRUE(EnemyBattleManager::getCritical(100, BattleBase::kComboTypeNone)) << "100 always";
    EXPECT_FALSE(EnemyBattleManager::getCritical(0, BattleBase::kComboTypeNone)) << "0 never";
    EXPECT_TRUE(EnemyBattleManager::getCritical(30, BattleBase::kComboTypeNone));
    EXPECT_FALSE(EnemyBattleManager::getCritical(30, BattleBase::kComboTypeNone));
    expectScriptUsed(before, 4);
}

TEST_F(DamageFormulaTest, Overkills) {
    // The pair holds the maximum HP and the HP before the action. An overkill needs both at most
    // 10 % of the maximum left and damage above half the maximum, so 1000 damage fails here on the
    // first condition alone.
    EXPECT_FALSE(EnemyBattleManager::isOverKill(1000, {1000, 110})) << "11 % before the action";
    EXPECT_TRUE(EnemyBattleManager::isOverKill(501, {1000, 100})) << "10 % and more than half the maximum";
    EXPECT_FALSE(EnemyBattleManager::isOverKill(500, {1000, 100})) << "exactly half is not more";
    // With zeros the two conditions read 0 <= 0 and 1 > 0, and both hold.
    EXPECT_TRUE(EnemyBattleManager::isOverKill(1, {0, 0})) << "no maximum: any damage above 0";
}

TEST_F(DamageFormulaTest, AnEarthAttackOnABurnedTargetCombosAtHalfDefenseAndEndsTheBurn) {
    CharacterStatus* attacker = place(fighter(1, BattleBase::kCharaTypeParty, 1000, 1000, 0, kEarth));
    CharacterStatus* target = place(fighter(1, BattleBase::kCharaTypeEnemy, 10000, 10, 1000, kWater));
    // The ailment has to be in place before the strike, since it decides the combo, the element
    // the target is hit as, and whether a critical is rolled.
    target->setElementAilment(ElementAilment(2, 750, ElementAilment::kTypeBurn));
    const uint64_t before = draws();
    script({spread(0)});
    const Strike hit = strike(attacker, BattleBase::kCharaTypeEnemy, 1, 1, 1.0f, false, {5.0f, 2.0f});
    expectScriptUsed(before, 1);  // the spread only: a combo draws no critical
    // The burn makes the target fire for the hit: earth against fire is weak (0.5); defense 500.
    // 1000 x 4500 / 6500 - 50 = 642.31, x 0.5 = 321.15.
    EXPECT_EQ(hit.dealt, 321);
    ASSERT_EQ(hit.hits(BattleBase::kCharaTypeEnemy, 1).size(), 1u);
    EXPECT_EQ(hit.hits(BattleBase::kCharaTypeEnemy, 1)[0]->getComboType(), BattleBase::kComboTypeBurn);
    EXPECT_FALSE(hit.hits(BattleBase::kCharaTypeEnemy, 1)[0]->getIsCritical());
    EXPECT_EQ(target->getElementAilment().getType(), 0) << "the hit ends the burn";
    // Water is the target's own element; the fire that halved the damage was in force only until
    // the burn ended.
    EXPECT_EQ(target->getCurrentElement(), kWater);
    EXPECT_EQ(target->getHp(), 10000 - 321);
    EXPECT_FALSE(hit.killed);
}

TEST_F(DamageFormulaTest, AThunderAttackOnAFrozenTargetIgnoresItsDefense) {
    CharacterStatus* attacker = place(fighter(1, BattleBase::kCharaTypeParty, 1000, 1000, 0, kThunder));
    CharacterStatus* target = place(fighter(1, BattleBase::kCharaTypeEnemy, 10000, 10, 1000, kFire));
    target->setElementAilment(ElementAilment(2, 0, ElementAilment::kTypeFreeze));
    const uint64_t before = draws();
    script({spread(0)});
    const Strike hit = strike(attacker, BattleBase::kCharaTypeEnemy, 1, 1, 1.0f);
    // One draw for one hit: as with the burn, the combo takes the place of the critical roll.
    expectScriptUsed(before, 1);
    // Frozen, the target is water: thunder beats water at level 1 (1.5), defense 0.
    EXPECT_EQ(hit.dealt, 1500);
    EXPECT_EQ(hit.hits(BattleBase::kCharaTypeEnemy, 1)[0]->getComboType(), BattleBase::kComboTypeFreeze);
}

TEST_F(DamageFormulaTest, ACriticalIgnoresDefenseAndAddsFiveToTheEsotericGain) {
    CharacterStatus* attacker =
        place(fighter(1, BattleBase::kCharaTypeParty, 1000, 1000, 0, PHPDefine::kCharacterElementNone, nullptr, 40));
    place(fighter(1, BattleBase::kCharaTypeEnemy, 10000, 10, 1000));
    const uint64_t before = draws();
    // The attacker's rate is 40, so 39 is critical and 40 is not. Each hit takes its critical roll
    // and then its spread.
    script({percentRoll(39), spread(0), percentRoll(40), spread(0)});
    // The multiplier of 2 is shared by the 2 hits, leaving 1 for each. The pair gives the skill
    // gauge gain of the first hit and of a later one, and the final 3 is the esoteric gain the
    // strike starts with.
    const Strike hit = strike(attacker, BattleBase::kCharaTypeEnemy, 1, 2, 2.0f, false, {5.0f, 2.0f}, 0, 3);
    expectScriptUsed(before, 4);
    const std::vector<HitData*> hits = hit.hits(BattleBase::kCharaTypeEnemy, 1);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_TRUE(hits[0]->getIsCritical());
    // A strike does not pass the target's full defense to the formula. A plain hit uses half of
    // it, as the burn combo does, while a critical or a freeze combo uses none. That is why the
    // two hits differ although their spread is the same.
    EXPECT_EQ(hits[0]->getDamage(), 1000) << "multiplier 2 over 2 hits, no defense";
    EXPECT_FALSE(hits[1]->getIsCritical());
    // Half the defense: 1000 x 4500 / 6500 - 50.
    EXPECT_EQ(hits[1]->getDamage(), 642);
    // The total runs along with the hits: 1000 + 642 after the second.
    EXPECT_EQ(hits[1]->getTotalDamage(), 1642);
    EXPECT_EQ(hit.dealt, 1642);
    // 3 from the strike and 5 for the one critical.
    EXPECT_EQ(hit.esotericGain, 8);
    EXPECT_FLOAT_EQ(hit.skillGaugeGain, 7.0f) << "5 for the first hit, 2 for the second";
}

TEST_F(DamageFormulaTest, OverkillsNeedTheTargetLowBeforeTheAction) {
    EquipmentStatus gear;
    // These two gains are paid for overkills only, so the case without one must end at 0 for both
    // gauges.
    gear.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindAddSkillGaugeByOverKill, "1.5");
    gear.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindAddEsotericGaugeByOverKill, "4");
    CharacterStatus* attacker =
        place(fighter(1, BattleBase::kCharaTypeParty, 1000, 1000, 0, PHPDefine::kCharacterElementNone, &gear));
    struct Case {
        int hpBefore;
        bool overkill;
    };
    // Both enemies have a maximum of 1000 and take a hit of 1000, well above half. Only the HP
    // before the hit separates them: 110 is 11 % of the maximum, 100 is exactly 10 %.
    for (const Case c : {Case{110, false}, Case{100, true}}) {
        CharacterStatus* target = place(fighter(1, BattleBase::kCharaTypeEnemy, 1000, 10, 0));
        target->setHp(c.hpBefore);
        // The overkill count starts again for each case, but the kill counts do not, which is why
        // the map holds 2 after the loop.
        manager->setOverKillCount(0);
        script({percentRoll(99), spread(0)});
        const Strike hit = strike(attacker, BattleBase::kCharaTypeEnemy, 1, 1, 1.0f);
        EXPECT_TRUE(hit.killed) << c.hpBefore;
        EXPECT_EQ(manager->getOverKillCount(), c.overkill ? 1 : 0) << c.hpBefore;
        EXPECT_EQ(hit.esotericGain, c.overkill ? 4 : 0) << c.hpBefore;
        EXPECT_FLOAT_EQ(hit.skillGaugeGain, c.overkill ? 1.5f : 0.0f) << c.hpBefore;
    }
    EXPECT_EQ(manager->getCharaKindKillCountMap().at(PHPDefine::kCharacterKindHuman), 2) << "a party member's kills";
}

TEST_F(DamageFormulaTest, LaterHitsOnAFallenTargetCountAgain) {
    CharacterStatus* attacker = place(fighter(1, BattleBase::kCharaTypeParty, 1000, 1000, 0));
    place(fighter(1, BattleBase::kCharaTypeEnemy, 100, 10, 0));
    // Six rolls for three hits: the target has 100 HP and falls to the first, yet the second and
    // third still draw and still count.
    script({percentRoll(99), spread(0), percentRoll(99), spread(0), percentRoll(99), spread(0)});
    // The multiplier of 3 over 3 hits leaves 1 each, so each hit deals 1000 and the sum is 3000,
    // far more than the HP that was there to lose.
    const Strike hit = strike(attacker, BattleBase::kCharaTypeEnemy, 1, 3, 3.0f, true, {2.5f, 1.0f});
    EXPECT_EQ(hit.dealt, 3000);
    EXPECT_TRUE(hit.killed);
    EXPECT_EQ(manager->getKillWithSkill(), 1) << "one fall, however many hits";
    EXPECT_EQ(manager->getOverKillCount(), 0) << "the target was full before the action";
    EXPECT_EQ(hit.results.find(BattleBase::kCharaTypeEnemy, 1)->getDamageEffectKind(), 0) << "skills store no hit effect";
}

TEST_F(DamageFormulaTest, DamageNullificationMakesEveryHitZero) {
    CharacterStatus* attacker = place(fighter(1, BattleBase::kCharaTypeParty, 1000, 1000, 0));
    // Against this defense the formula would end at its least damage of 1. The 0 below therefore
    // shows that nullification goes beneath that floor.
    CharacterStatus* target = place(fighter(1, BattleBase::kCharaTypeEnemy, 1000, 10, 1000000));
    target->setSpecialAilment(SpecialAilment(2, 0, BattleBase::kSpecialAilmentTypeDamageNullification));
    script({percentRoll(99), spread(0)});
    EXPECT_EQ(strike(attacker, BattleBase::kCharaTypeEnemy, 1, 1, 1.0f).dealt, 0);
    EXPECT_EQ(target->getHp(), 1000);
}

TEST_F(DamageFormulaTest, AnEnemyAttackEarnsNothingOfItsOwnButThePartyTargetsDamagedGainCounts) {
    EquipmentStatus gear;
    gear.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindAddSkillGaugeByDamage, "3");
    CharacterStatus* member = place(fighter(1, BattleBase::kCharaTypeParty, 100, 10, 0, kFire, &gear));
    // With 5 HP left the member falls to this hit, so the test also shows that its gauge gain
    // counts when the hit kills it.
    member->setHp(5);
    CharacterStatus* enemy = place(fighter(1, BattleBase::kCharaTypeEnemy, 1000, 1000, 0, kWater));
    const uint64_t before = draws();
    // The enemy's targeting roll (priority path), its critical roll and the spread.
    script({battletest::hundredRoll(50), percentRoll(99), spread(0)});
    // The 0 names no chosen target, so the enemy has to roll for one. A party member's attack
    // below draws no such roll.
    const Attack hit = attack(enemy, 0, 1, 1, 100);
    expectScriptUsed(before, 3);
    EXPECT_EQ(hit.targets, std::set<int>{1});
    EXPECT_EQ(hit.attackType, BattleBase::kAttackType1);
    EXPECT_FALSE(member->getIsExist());
    EXPECT_FLOAT_EQ(hit.results.find(BattleBase::kCharaTypeParty, 1)->getHitData()[0]->getAddSkillGauge(), 3.0f)
        << "only the target's own damaged gain";
    EXPECT_FLOAT_EQ(hit.skillGaugeGain, 3.0f);
    EXPECT_EQ(hit.esotericGain, 0);
    EXPECT_EQ(manager->getOverKillCount(), 0) << "an enemy makes no overkill";
    // A member has fallen, but to an enemy; only kills made by the party enter this map.
    EXPECT_TRUE(manager->getCharaKindKillCountMap().empty());
}

TEST_F(DamageFormulaTest, AnAttackHitsTheFirstTargetFullAndTheOthersByThePercent) {
    CharacterStatus* member = place(fighter(1, BattleBase::kCharaTypeParty, 1000, 1000, 0));
    place(fighter(1, BattleBase::kCharaTypeEnemy, 10000, 10, 0));
    place(fighter(2, BattleBase::kCharaTypeEnemy, 10000, 10, 0));
    // No targeting roll is scripted, as the target is chosen. Each of the two targets takes its
    // own critical roll and spread.
    script({percentRoll(99), spread(0), percentRoll(99), spread(0)});
    // Target 2 is chosen, each target takes one hit, and 40 is the percent for those after the
    // first.
    const Attack hit = attack(member, 2, 5, 1, 40);
    // A set is sorted, so it cannot tell who was hit first; the separate first target does.
    EXPECT_EQ(hit.targets, (std::set<int>{1, 2}));
    EXPECT_EQ(hit.firstTarget, 2) << "the chosen target";
    EXPECT_EQ(hit.attackType, BattleBase::kAttackType2);
    EXPECT_EQ(hit.results.find(BattleBase::kCharaTypeEnemy, 2)->getHitData()[0]->getDamage(), 1000);
    // 1000 x 40 % = 400. Enemy 1 has the lower id but comes after the chosen target, so it gets
    // the reduced hit.
    EXPECT_EQ(hit.results.find(BattleBase::kCharaTypeEnemy, 1)->getHitData()[0]->getDamage(), 400);
    EXPECT_FLOAT_EQ(hit.skillGaugeGain, 10.0f) << "each target's single hit is a first hit: 5 + 5";
    EXPECT_EQ(hit.results.find(BattleBase::kCharaTypeEnemy, 1)->getDamageEffectKind(), 2) << "the attacker's weapon";
}

TEST_F(DamageFormulaTest, AnUnderWaterAttackIsOneHitAtDoubleDamage) {
    CharacterStatus* member = place(fighter(1, BattleBase::kCharaTypeParty, 1000, 1000, 0));
    member->setUnderWaterAttack(true);
    place(fighter(1, BattleBase::kCharaTypeEnemy, 10000, 10, 0));
    // Rolls for a single hit are enough although the attack asks for three.
    script({percentRoll(99), spread(0)});
    const Attack hit = attack(member, 0, 1, 3, 100);
    // The attack itself clears the flag, so the doubling is spent on one attack and the member can
    // be targeted again.
    EXPECT_FALSE(member->getUnderWaterAttack());
    ASSERT_EQ(hit.results.find(BattleBase::kCharaTypeEnemy, 1)->getHitData().size(), 1u);
    EXPECT_EQ(hit.results.find(BattleBase::kCharaTypeEnemy, 1)->getHitData()[0]->getDamage(), 2000);
}

TEST_F(DamageFormulaTest, AnAttackWithoutTargetsLeavesTheAttackType) {
    CharacterStatus* member = place(fighter(1, BattleBase::kCharaTypeParty, 1000, 1000, 0));
    // The enemy keeps its place but no longer exists for the fight, so there is nobody to hit.
    place(fighter(1, BattleBase::kCharaTypeEnemy, 10, 10, 0))->setDie(0);
    // Type 5 is handed in as the value already held. It must come back untouched, since the type
    // is written only when a target was found.
    const Attack hit = attack(member, 0, 1, 1, 100, BattleBase::kAttackType5);
    EXPECT_TRUE(hit.results.empty());
    EXPECT_EQ(hit.attackType, BattleBase::kAttackType5);
}

TEST_F(DamageFormulaTest, AnAttackRollsTheWearersAilmentsOnTheTargetAndOnItself) {
    EquipmentStatus gear;
    // Both ailments have a rate of 100, so even the highest roll of 99 gives them.
    gear.setAilmentGiveDataOthers(100, 2, 0, PHPDefine::kAilmentWholeTypeBind);
    gear.setAilmentGiveDataSelf(100, 1, 10, PHPDefine::kAilmentWholeTypeAttack);
    CharacterStatus* member = place(fighter(1, BattleBase::kCharaTypeParty, 1000, 10, 0, kFire, &gear));
    CharacterStatus* enemy = place(fighter(1, BattleBase::kCharaTypeEnemy, 10000, 10, 0));
    const uint64_t before = draws();
    // The hit's critical roll and spread come first, then one roll for each ailment.
    script({percentRoll(99), spread(0), percentRoll(99), percentRoll(99)});
    const Attack hit = attack(member, 0, 1, 1, 100);
    expectScriptUsed(before, 4);
    // The member is fire, which combos with bind. Had the bind been given before the damage, the
    // hit would have been a combo, its critical roll would have been skipped and the count of four
    // draws would fail.
    EXPECT_EQ(enemy->getElementAilment().getType(), ElementAilment::kTypeBind) << "after the hit, so no combo";
    EXPECT_EQ(member->getStatusAilment().size(), 1u);
    // The ailment the member gave itself is also noted in the actor's own result, apart from the
    // results of the targets.
    EXPECT_EQ(hit.actorResult.getStatusAilment().size(), 1u);
}

}  // namespace
