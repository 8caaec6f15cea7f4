/*
 * Pins the state a single combatant carries: the bounds of its HP and stats, the element in force,
 * the ailments it may take, the cost and readiness of its skill, death and revival, and copying.
 * The tests start from the same base numbers and add equipment, a skill or a theme, so an expected
 * value can be worked out by hand from 1000 HP, attack 100 and defense 80. Skill costs come from
 * the rows the fixture fills in before each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DataTestSupport.h"
#include "battle/rules/CharacterStatus.h"
#include "data/master/CharacterSkillMaster.h"

namespace {

// The three skill rows differ in what the tests need: skill 1 has no charge and a gauge of 45,
// skill 2 has a charge of 2, and skill 3 costs 150 so that it passes the cap of 100.
class CharacterStatusTest : public datatest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        datatest::fill<CharacterSkillMaster>(R"({"update_time": 1,
            "1": {"skill_id": 1, "name": "s", "gauge": 45, "charge_speed": 0, "cool_time": 2, "value": "100,2,1,1,1.0,"},
            "2": {"skill_id": 2, "name": "slow", "gauge": 30, "charge_speed": 2, "value": "100,2,1,1,1.0,"},
            "3": {"skill_id": 3, "name": "big", "gauge": 150, "value": ""}})");
    }

    // A fire human of the party with 1000 HP, attack 100, defense 80, speed 50 and critical 5.
    static std::unique_ptr<CharacterStatus> fighter(const SkillData* skill = nullptr,
                                                    const EquipmentStatus* equipment = nullptr) {
        // The 3 after the element is its level, which an element ailment replaces for a while. One
        // of the two ids in the set is the under water theme that TargetsUnderWater looks for.
        return std::make_unique<CharacterStatus>(
            1, "アルト", BattleBase::kCharaTypeParty, 1, PHPDefine::kEquipmentKindContentLongSword, 1000, 100, 80, 5, 50,
            1, skill, PHPDefine::kCharacterElementFire, 3, std::set<int>{1, 213}, 2, PHPDefine::kCharacterKindHuman, 1,
            1, equipment);
    }

    static SkillData skill(unsigned id, int level) {
        return SkillData(id, level, false, SkillUtils::getInitSkillCorrectMap());
    }
};

TEST_F(CharacterStatusTest, HpStaysWithinItsBounds) {
    auto hero = fighter();
    EXPECT_EQ(hero->getHp(), 1000);
    EXPECT_EQ(hero->subHp(300), 700);
    // The change methods answer the new HP: 700 + 500 = 1200 is held at the maximum of 1000, and
    // the next line's 1000 - 1001 = -1 is held at 0.
    EXPECT_EQ(hero->addHp(500), 1000);
    EXPECT_EQ(hero->subHp(1001), 0);
    EXPECT_EQ(hero->getHp(), 0);
    // HP can be set straight up from 0; the two steps after it check that 1 is still reachable and
    // that an exact hit ends on 0.
    hero->setHp(5);
    EXPECT_EQ(hero->subHp(4), 1);
    EXPECT_EQ(hero->subHp(1), 0);
}

TEST_F(CharacterStatusTest, StatChangesStayWithinTheirBounds) {
    auto hero = fighter();
    // 100 - 10000 stops at 0 and 80 + 10000 at 5000. The bounded value is both answered and
    // stored, as the getter after the defense change shows.
    EXPECT_EQ(hero->addAttackValue(-10000), 0);
    EXPECT_EQ(hero->addDefenseValue(10000), 5000);
    EXPECT_EQ(hero->getDefenseValue(), 5000);
    // Critical is stored as well, so the second call starts from 5 + 15 = 20, and 20 - 50 stops at
    // 0.
    EXPECT_EQ(hero->addCriticalValue(15), 20);
    EXPECT_EQ(hero->addCriticalValue(-50), 0);
    // 50 - 80 answers 0, yet the next call answers 60 and not 10, because each speed change starts
    // again from the stored 50.
    EXPECT_EQ(hero->addSpeedValue(-80), 0);
    EXPECT_EQ(hero->addSpeedValue(10), 60);
    EXPECT_EQ(hero->getSpeedValue(), 50) << "a speed change is answered, not kept";
    hero->setAttackValue(999);
    EXPECT_EQ(hero->getAttackValue(), 0) << "only a commander's attack is set";
    // Attack and defense return to the 100 and 80 given at construction. The critical of 5 given
    // there does not come back: without equipment the reset leaves 0.
    hero->resetStatusValue();
    EXPECT_EQ(hero->getAttackValue(), 100);
    EXPECT_EQ(hero->getDefenseValue(), 80);
    EXPECT_EQ(hero->getCriticalValue(), 0) << "critical goes back to the equipment's";

    CharacterStatus commander(0, "ミーヴォ", BattleBase::kCharaTypeOwnCommander, 0,
                              static_cast<PHPDefine::EquipmentKindContent>(0), 500, 0, 10, 0, 10, 1, nullptr,
                              PHPDefine::kCharacterElementNone, 0, {}, 0, static_cast<PHPDefine::CharacterKind>(0), 0, 0,
                              nullptr);
    // The value is kept as given, beyond the 5000 at which a defense change stops.
    commander.setAttackValue(7500);
    EXPECT_EQ(commander.getAttackValue(), 7500);
}

TEST_F(CharacterStatusTest, AnElementAilmentChangesTheElementInForce) {
    EquipmentStatus equipment;
    // The number before the comma names the element the bonus holds for, 1 for fire and 2 for
    // water. Of the values after it, the first goes to HP, the second to attack and the fourth to
    // speed. As fire the hero has 1000 + 100 HP and attack 100 + 10; as water 1000 + 50, 100 + 20
    // and speed 50 + 3.
    equipment.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindStatusValueByElement, "1,100:10:0:0:0");
    equipment.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindStatusValueByElement, "2,50:20:0:3:0");
    auto hero = fighter(nullptr, &equipment);
    EXPECT_EQ(hero->getHpMax(), 1100);
    EXPECT_EQ(hero->getAttackValue(), 110);

    const SkillData slow = skill(2, 1);
    hero->setSkillData(&slow);
    // Puts the hero in the middle of a charge, so that the ailment has a state and a counter to
    // throw back.
    hero->setSkillState(CharacterStatus::kSkillStateCharging);
    hero->getSkill()->setChargeCounter(2);
    // Freeze puts water at level 1 in place of fire at level 3. The equipment bonus is picked by
    // the element in force, so the fire bonus drops out and the water bonus comes in without any
    // change to the equipment.
    hero->setElementAilment(ElementAilment(2, 0, ElementAilment::kTypeFreeze));
    EXPECT_EQ(hero->getCurrentElement(), PHPDefine::kCharacterElementWater);
    EXPECT_EQ(hero->getCurrentElementLevel(), 1);
    EXPECT_EQ(hero->getHpMax(), 1050);
    EXPECT_EQ(hero->getAttackValue(), 120);
    EXPECT_EQ(hero->getSpeedValue(), 53);
    EXPECT_TRUE(hero->isDisabledActionAilment());
    EXPECT_TRUE(hero->isOccurElementAilment());
    EXPECT_EQ(hero->getSkillState(), CharacterStatus::kSkillStateIdle) << "the ailment interrupts the charge";
    EXPECT_EQ(hero->getSkill()->getChargeCounter(), 0);

    // The hero's own element and level were only covered, not overwritten, so both return and the
    // fire bonus with them.
    hero->resetElementAilment();
    EXPECT_EQ(hero->getCurrentElement(), PHPDefine::kCharacterElementFire);
    EXPECT_EQ(hero->getCurrentElementLevel(), 3);
    EXPECT_EQ(hero->getHpMax(), 1100);
    EXPECT_FALSE(hero->isOccurElementAilment());

    hero->setElementAilment(ElementAilment(2, 10, ElementAilment::kTypeParalysis));
    EXPECT_FALSE(hero->isDisabledActionAilment()) << "paralysis lets it act";
}

// An answer of -1 means the ailment may not be given; 0 and 1 both allow it. The numbers 0 and 13
// lie just outside the accepted range of 1 to 12.
TEST_F(CharacterStatusTest, WhichNewAilmentsMayBeGiven) {
    auto hero = fighter();
    EXPECT_EQ(hero->checkNewAilmentData(1), 1);
    EXPECT_EQ(hero->checkNewAilmentData(6), 0);
    EXPECT_EQ(hero->checkNewAilmentData(11), 0);
    EXPECT_EQ(hero->checkNewAilmentData(0), -1);
    EXPECT_EQ(hero->checkNewAilmentData(13), -1);

    // The limit of 20 counts stat ailments of different types together: 19 on defense leave room
    // for one more, and one on attack fills the list. After that both 8 and 10 are refused, and an
    // entry of the same type is no obstacle before.
    for (int i = 0; i < 19; ++i) hero->setStatusAilment(StatusAilment(2, 5, BattleBase::kStatusAilmentTypeDefense));
    EXPECT_EQ(hero->checkNewAilmentData(8), 0);
    hero->setStatusAilment(StatusAilment(2, 5, BattleBase::kStatusAilmentTypeAttack));
    EXPECT_EQ(hero->checkNewAilmentData(8), -1);
    EXPECT_EQ(hero->checkNewAilmentData(10), -1);

    hero->setOthersAilment(OthersAilment(2, 10, BattleBase::kOthersAilmentTypePoison));
    EXPECT_EQ(hero->checkNewAilmentData(6), -1) << "already poisoned";
    EXPECT_EQ(hero->checkNewAilmentData(5), 0);
    // The guard turns down 5 and 11, which were both allowed earlier in this test, and 3 as well,
    // but still lets 12 through.
    hero->setSpecialAilment(SpecialAilment(2, 0, BattleBase::kSpecialAilmentTypeAilmentGuard));
    EXPECT_EQ(hero->checkNewAilmentData(3), -1);
    EXPECT_EQ(hero->checkNewAilmentData(5), -1);
    EXPECT_EQ(hero->checkNewAilmentData(11), -1);
    EXPECT_EQ(hero->checkNewAilmentData(12), 0);
    EXPECT_TRUE(hero->checkSpecialAilment(BattleBase::kSpecialAilmentTypeAilmentGuard));
}

// A lookup of a missing key with operator[] on a std::map inserts an empty entry. A query written
// that way would change the combatant merely by asking, so the sizes are checked after asking for
// each number from 0 to 13, including the two outside the range.
TEST_F(CharacterStatusTest, QueriesAddNoEntries) {
    auto hero = fighter();
    hero->setOthersAilment(OthersAilment(2, 10, BattleBase::kOthersAilmentTypePoison));
    hero->setStatusAilment(StatusAilment(2, 5, BattleBase::kStatusAilmentTypeAttack));
    hero->setStatusAilment(StatusAilment(2, 5, BattleBase::kStatusAilmentTypeAttack));
    hero->setElementAilment(ElementAilment(2, 10, ElementAilment::kTypeBurn));
    for (int wholeType = 0; wholeType <= 13; ++wholeType) hero->checkNewAilmentData(wholeType);
    hero->checkSpecialAilment(BattleBase::kSpecialAilmentTypeDamageNullification);
    // The list is ordered by group and not by when an ailment was given: the burn came last but
    // stands first, then poison, then the stat ailments. Two equal stat ailments stay two entries.
    EXPECT_EQ(hero->getAilmentWholeTypes(),
              (std::vector<PHPDefine::AilmentWholeType>{PHPDefine::kAilmentWholeTypeBurn, PHPDefine::kAilmentWholeTypePoison,
                                                        PHPDefine::kAilmentWholeTypeAttack,
                                                        PHPDefine::kAilmentWholeTypeAttack}));
    EXPECT_EQ(hero->getAilmentManager()->getOthers().size(), 1u);
    EXPECT_EQ(hero->getAilmentManager()->getStatus().size(), 2u);
    EXPECT_TRUE(hero->getAilmentManager()->getSpecial().empty());
    EXPECT_TRUE(hero->getEquipment().getStatusByElement().empty());
    EXPECT_TRUE(hero->getEquipment().getStatusByCharaKind().empty());
}

TEST_F(CharacterStatusTest, SkillGaugeNeed) {
    EXPECT_FLOAT_EQ(fighter()->getNeedSkillGauge(), 0.0f) << "no skill costs nothing";

    const SkillData levelFive = skill(1, 5);
    // Level 5 takes 10 % off the row's gauge: 45 x 0.9 = 40.5.
    EXPECT_FLOAT_EQ(fighter(&levelFive)->getNeedSkillGauge(), 40.5f);
    // Levels 1 to 4 take 1, 2, 3 and 5 % off, and the cost is rounded to one decimal: 45 x 0.99 =
    // 44.55 gives 44.6, 45 x 0.95 = 42.75 gives 42.8. Levels 0 and 6 lie outside the steps and pay
    // the full 45.
    const struct {
        int level;
        float need;
    } levels[] = {{1, 44.6f}, {2, 44.1f}, {3, 43.7f}, {4, 42.8f}, {0, 45.0f}, {6, 45.0f}};
    for (const auto& c : levels) {
        const SkillData leveled = skill(1, c.level);
        EXPECT_NEAR(fighter(&leveled)->getNeedSkillGauge(), c.need, 1e-4) << c.level;
    }

    EquipmentStatus cheap;
    // The equipment's 50 is more than the 40.5 the skill needs; the cost stops at 0 and does not
    // turn negative.
    cheap.setUserEquipment(UserEquipmentValueEx(datatest::json(R"({"skill_gauge_use": 50})")));
    EXPECT_FLOAT_EQ(fighter(&levelFive, &cheap)->getNeedSkillGauge(), 0.0f) << "a reduction beyond the cost";
    // The order matters: 150 is first cut to 100 and then reduced by 1 %, giving 99. Reducing
    // first would give 148.5 and end at 100.
    const SkillData big = skill(3, 1);
    EXPECT_FLOAT_EQ(fighter(&big)->getNeedSkillGauge(), 99.0f) << "the cost stops at 100 before the reduction";

    auto hero = fighter(&levelFive);
    // The theme's 5 joins the cost before the level's 10 % comes off: (45 + 5) x 0.9 = 45. Added
    // afterwards it would give 45.5.
    hero->setThemaStatus(ThemaSkillEffectStatus(0, 0, 0, 0, 0.0f, 1.0f, 5.0f));
    EXPECT_FLOAT_EQ(hero->getNeedSkillGauge(), 45.0f);
}

TEST_F(CharacterStatusTest, SkillStates) {
    const SkillData quick = skill(1, 1);
    auto hero = fighter(&quick);
    // Level 1 needs 44.6, and a gauge of exactly that amount is enough.
    EXPECT_TRUE(hero->isEnabledSkill(44.6f));
    EXPECT_FALSE(hero->isEnabledSkill(44.5f));
    EXPECT_TRUE(hero->isSkillStateInvoke()) << "no charge fires at once";
    hero->setSkillCoolTime(2);
    EXPECT_TRUE(hero->isCoolTime());
    EXPECT_FALSE(hero->isEnabledSkill(100.0f));
    // The cool time has to be cleared before the state is tested, or it would refuse the skill by
    // itself and hide what the state does.
    hero->setSkillCoolTime(0);
    hero->setSkillState(CharacterStatus::kSkillStateChargeBegin);
    EXPECT_FALSE(hero->isEnabledSkill(100.0f));
    EXPECT_FALSE(hero->isSkillStateInvoke());

    const SkillData slow = skill(2, 1);
    hero->setSkillData(&slow);
    hero->setSkillState(CharacterStatus::kSkillStateCharging);
    // A charging skill fires when its counter has reached 0; one step left still holds it.
    hero->getSkill()->setChargeCounter(1);
    EXPECT_FALSE(hero->isSkillStateInvoke());
    hero->getSkill()->setChargeCounter(0);
    EXPECT_TRUE(hero->isSkillStateInvoke());

    // An empty record and a null pointer are different requests: the record leaves skill 2 in
    // place, the null pointer takes the skill away.
    hero->setSkillData(SkillData());
    EXPECT_EQ(hero->getSkill()->getSkillId(), 2u) << "an empty skill record replaces nothing";
    hero->setSkillData(nullptr);
    EXPECT_EQ(hero->getSkill(), nullptr);
    // Without a skill only the gauge counts (it needs 0): no state holds it back.
    for (int state : {CharacterStatus::kSkillStateIdle, CharacterStatus::kSkillStateChargeBegin,
                      CharacterStatus::kSkillStateCharging, CharacterStatus::kSkillStateInvoke}) {
        hero->setSkillState(state);
        EXPECT_TRUE(hero->isEnabledSkill(0.0f)) << state;
        EXPECT_FALSE(hero->isEnabledSkill(-0.5f)) << "the gauge test still fails below 0, state " << state;
    }
    hero->setSkillState(CharacterStatus::kSkillStateIdle);
    // These queries must answer false for a combatant without a skill, even though the state and
    // cool time they ask about belong to one.
    EXPECT_FALSE(hero->isSkillStateInvoke());
    EXPECT_FALSE(hero->isCoolTime());
    EXPECT_FALSE(hero->isAwake());
}

TEST_F(CharacterStatusTest, DeathAndRevival) {
    EquipmentStatus equipment;
    // Here the first value adds 200 HP and the last a critical of 3.
    equipment.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindStatusValue, "200:0:0:0:3");
    const SkillData quick = skill(1, 1);
    auto hero = fighter(&quick, &equipment);
    EXPECT_EQ(hero->getHp(), 1200);
    // The 2.0 fills both halves of the gauge gain pair.
    hero->setThemaStatus(ThemaSkillEffectStatus(50, 0, 0, 0, 2.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(hero->getSkillDamageCorrect(), 1.0f) << "a damage rate of 0 reads as 1";
    EXPECT_EQ(hero->getSkillGaugeGainValue(), std::make_pair(2.0f, 2.0f));
    // From here the hero collects one thing of each kind that death has to clear: two ailments, a
    // raised attack, a cool time and the end flag.
    hero->setOthersAilment(OthersAilment(2, 10, BattleBase::kOthersAilmentTypeSkillSeal));
    hero->setSpecialAilment(SpecialAilment(2, 0, BattleBase::kSpecialAilmentTypeDamageNullification));
    hero->addAttackValue(50);
    hero->setSkillCoolTime(2);
    hero->setSkillEndDown(true);
    hero->subHp(2000);

    // Revival stays closed while the 3 given here stands, and opens once the revival turn is set
    // to 0.
    hero->setDie(3);
    EXPECT_FALSE(hero->getIsExist());
    EXPECT_FALSE(hero->isEnabledRevival());
    EXPECT_TRUE(hero->getAilmentWholeTypes().empty());
    EXPECT_EQ(hero->getAttackValue(), 100);
    // 3 + 3 = 6; the 5 from construction is gone, as after any reset of the stats.
    EXPECT_EQ(hero->getCriticalValue(), 6) << "the equipment's critical, counted by the record and its getter";
    EXPECT_FALSE(hero->isCoolTime());
    EXPECT_FALSE(hero->getSkillEndDown());
    hero->setRevivalTurn(0);
    EXPECT_TRUE(hero->isEnabledRevival());

    // An amount of 0 asks for full HP, 400 is taken as it is, and 5000 is cut to 1000. The 200 of
    // the equipment and the 50 of the theme do not raise that ceiling.
    hero->revival(0);
    EXPECT_TRUE(hero->getIsExist());
    EXPECT_EQ(hero->getHp(), 1000) << "the base maximum, without equipment or theme";
    hero->revival(400);
    EXPECT_EQ(hero->getHp(), 400);
    hero->revival(5000);
    EXPECT_EQ(hero->getHp(), 1000);
}

TEST_F(CharacterStatusTest, TargetsUnderWater) {
    auto hero = fighter();
    EXPECT_TRUE(hero->getEnabledTarget());
    EXPECT_TRUE(hero->getThemaIds().count(BattleBase::kSituationUnderWaterThemaId));
    hero->setUnderWaterAttack(true);
    EXPECT_FALSE(hero->getEnabledTarget());
    // The hero surfaces before it dies, so the last refusal can come only from death.
    hero->setUnderWaterAttack(false);
    hero->setDie(2);
    EXPECT_FALSE(hero->getEnabledTarget());
}

TEST_F(CharacterStatusTest, CopiesSurviveTheirSource) {
    EquipmentStatus equipment;
    equipment.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindAilmentGiveOthers, "6:30:3:10");
    const SkillData quick = skill(1, 4);
    auto source = fighter(&quick, &equipment);
    source->setStatusAilment(StatusAilment(2, 5, BattleBase::kStatusAilmentTypeAttack));
    source->setThemaStatus(ThemaSkillEffectStatus(10, 0, 0, 0, 0.0f, 1.5f, 0.0f));
    source->setDownTriggerAllDown(true);
    source->setOrderSpeed(3.5f);
    // Copy construction and assignment are separate functions, so each gets its own object to
    // check.
    const CharacterStatus copy(*source);
    CharacterStatus assigned;
    assigned = *source;
    // The source is changed and then destroyed. If a copy shared the skill or the ailments with
    // it, the cool time would read 9 or the stat ailment would be missing, and after the reset the
    // copy would point at freed memory.
    source->getSkill()->setCoolTimeLeft(9);
    source->getAilmentManager()->deleteStatus();
    source.reset();

    for (const CharacterStatus* held : std::vector<const CharacterStatus*>{&copy, &assigned}) {
        ASSERT_NE(held->getSkill(), nullptr);
        EXPECT_EQ(held->getSkill()->getCoolTimeLeft(), 0);
        EXPECT_EQ(held->getStatusAilment().size(), 1u);
        EXPECT_EQ(held->getEquipment().getAilmentGiveDataOthers().at(PHPDefine::kAilmentWholeTypePoison)->getRate(), 30);
        EXPECT_EQ(held->getHpMax(), 1010);
        EXPECT_FLOAT_EQ(held->getSkillDamageCorrect(), 1.5f);
        EXPECT_TRUE(held->getDownTriggerAllDown());
        EXPECT_FLOAT_EQ(held->getOrderSpeed(), 3.5f);
        EXPECT_EQ(held->getName(), "アルト");
    }
}

}  // namespace
