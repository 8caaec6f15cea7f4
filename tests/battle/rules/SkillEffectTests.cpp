/*
 * Checks how a skill's value text turns into damage, ailments, heals and other effects on
 * combatants placed in an EnemyBattleManager. Some tests parse a value into the fixture's working
 * tables and read the entries back; others go on to the manager's roll, support and result
 * functions and read HP, states and results. Random draws are scripted where an outcome depends on
 * them, and counting the draws shows which rolls were made. The actor is party member 1, so a test
 * places that fighter before it builds a value. The tables keep their entries from one build to
 * the next unless a test replaces them.
 */
#include <gtest/gtest.h>

#include <string>

#include "FormulaTestFixture.h"
#include "battle/rules/BattleArithmetic.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/EquipmentSkillMasterValue.h"
#include "data/master/EsotericMaster.h"

namespace {

using battletest::fighter;
using battletest::percentRoll;
using battletest::spread;
using Kind = EquipmentSkillMasterValue;

constexpr auto kParty = BattleBase::kCharaTypeParty;
constexpr auto kEnemy = BattleBase::kCharaTypeEnemy;
const auto kNormal = static_cast<PHPDefine::CharacterSkillKind>(1);

class SkillEffectTest : public battletest::FormulaTest {
protected:
    // The actor (party member 1) and the working tables of one skill value of it.
    void build(const std::string& valueText) {
        // The text is a comma-separated list that starts with the effect kind; "100,2,1,2,1.5," is
        // kind 100 with two hits at multiplier 1.5.
        const SkillDataValue value(valueText);
        bool reorder = false;
        // Adds to the fixture's three tables without clearing them, so two builds in a row act
        // like two values of one skill. The 0 after reorder is the chosen target; the reorder test
        // passes 2 there to reach enemy 2.
        manager->createSkillValueResultData(damage, ailment, support, 1, actor(), 0, &value, reorder, 0, firstTarget);
    }
    CharacterStatus* actor() const { return manager->getCharacterStatus(kParty, 1); }
    // Returns null both when the target has no entry at all and when its entry lacks this ailment.
    // A test that must tell the two apart checks ailment.find first.
    const AilmentGiveData* give(BattleBase::CharaType type, int id, PHPDefine::AilmentWholeType wholeType) const {
        const EnemyBattleManager::AilmentFuncData* entry = ailment.find(type, id);
        if (!entry) return nullptr;
        // A local copy of the map, but its values are pointers, so the one returned does not point
        // into the copy.
        const auto gives = entry->getGiveData();
        auto it = gives.find(wholeType);
        return it == gives.end() ? nullptr : it->second;
    }
    // Rolls a table of one ailment on a target with the rolls scripted.
    void roll(CharacterStatus* target, int rollCount, const AilmentGiveData& data, const std::vector<int>& rolls,
              ActionResultData& result) {
        // The roll function takes a whole table of ailments, so the single one is wrapped in a
        // table that lives until the call is over.
        OwnedMap<PHPDefine::AilmentWholeType, AilmentGiveData> table;
        table.set(data.getWholeType(), data);
        std::vector<battletest::Draw> draws;
        for (int value : rolls) draws.push_back(percentRoll(value));
        script(draws);
        // The target is named by type and position, so it has to be placed in the manager; the
        // pointer alone is not enough.
        manager->new_ailmentFunc(&result, actions, target->getCharaType(), target->getPositionId(), rollCount,
                                 table.view(), kNormal);
        // A roll may use fewer draws than were scripted, as when the first of two lands. The
        // leftovers are dropped here so that they cannot feed the next roll.
        random().clearScripts();
    }

    // Shared by the builds of one test; gtest makes a new fixture for each test, so they start
    // empty there.
    EnemyBattleManager::DamageTable damage;
    EnemyBattleManager::AilmentTable ailment;
    EnemyBattleManager::SupportTable support;
    int firstTarget = 0;
};

// Values that hit the same enemy merge: the multipliers are multiplied (1.5 x 2 = 3.0, where a sum
// would be 3.5) and the larger hit count wins (3 of 2 and 3). The first half checks this in the
// damage table, the second half through the full skill action.
TEST_F(SkillEffectTest, TwoDamageValuesOnOneTargetMakeOneHitLoop) {
    // The record holds the same two values as the builds below, joined by "_".
    datatest::fill<CharacterSkillMaster>(R"({"update_time": 1,
        "7": {"skill_id": 7, "name": "n", "kind": 1, "cool_time": 2, "value": "100,2,1,2,1.5,_100,2,1,3,2,"}})");
    place(fighter(1, kParty, 1000, 1000, 0));
    const SkillData skill(7, 1, false, SkillUtils::getInitSkillCorrectMap());
    actor()->setSkillData(&skill);
    place(fighter(1, kEnemy, 100000, 10, 0));

    build("100,2,1,2,1.5,");
    build("100,2,1,3,2,");
    ASSERT_NE(damage.find(kEnemy, 1), nullptr);
    EXPECT_FLOAT_EQ(damage.find(kEnemy, 1)->getMultiplier(), 3.0f);
    EXPECT_EQ(damage.find(kEnemy, 1)->getHitCount(), 3);

    ActionResultData actorResult;
    int esoteric = 0;
    float gauge = 0.0f;
    int first = 0;
    const uint64_t before = draws();
    // A percent roll and a spread draw for each of three hits make 6 draws. Two separate loops of
    // 2 and 3 hits would need 10.
    script({percentRoll(99), spread(0), percentRoll(99), spread(0), percentRoll(99), spread(0)});
    EnemyBattleManager::ResultMap results =
        manager->getActionResultBySkill(actorResult, 1, actor(), actions, 0, 0, first, 0, esoteric, gauge);
    expectScriptUsed(before, 6);
    // The action builds its own tables from the master record, so the entries left in the
    // fixture's damage table by the builds do not count here.
    const std::vector<HitData*> hits = results.find(kEnemy, 1)->getHitData();
    ASSERT_EQ(hits.size(), 3u) << "one loop of the larger hit count";
    // Attack 1000 x 3.0 against defense 0 gives 3000 for the whole loop, not for one hit.
    EXPECT_EQ(hits[2]->getTotalDamage(), 3000) << "multiplier 3.0 over three hits";
    // The three hits earn 4.5 together.
    EXPECT_FLOAT_EQ(gauge, 2.5f + 1.0f + 1.0f) << "a skill's gains";
    EXPECT_EQ(actor()->getSkill()->getCoolTimeLeft(), 2) << "the cool time starts";
}

// The list reads turn 3, rate 80, then one number per stat, with attack in fourth place (100) and
// speed in sixth (-50). A stat whose number is 0 gets no entry at all, rather than an entry of
// value 0.
TEST_F(SkillEffectTest, AStatusListGivesEachNonZeroStat) {
    place(fighter(1, kParty, 1000, 100, 0));
    place(fighter(1, kEnemy, 1000, 100, 0));
    build("200,2,1,1,3:80:0:100:0:-50,");
    ASSERT_NE(ailment.find(kEnemy, 1), nullptr);
    // The roll count sits on the target's entry, while rate, turn and value belong to the single
    // ailments inside it.
    EXPECT_EQ(ailment.find(kEnemy, 1)->getRollCount(), 1);
    const AilmentGiveData* attack = give(kEnemy, 1, PHPDefine::kAilmentWholeTypeAttack);
    const AilmentGiveData* speed = give(kEnemy, 1, PHPDefine::kAilmentWholeTypeSpeed);
    ASSERT_NE(attack, nullptr);
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(attack->getValue(), 100);
    EXPECT_EQ(attack->getTurn(), 3);
    EXPECT_EQ(attack->getRate(), 80);
    EXPECT_EQ(speed->getValue(), -50);
    EXPECT_EQ(give(kEnemy, 1, PHPDefine::kAilmentWholeTypeDefense), nullptr) << "its number is 0";
}

// Kinds 201 to 206 read the same kind of list but make the amount depend on the battle: the
// target's kind, its lost HP, the highest attack of its type, its own stats or the number of
// fallen. The combatants below are chosen so that one setup serves all cases.
TEST_F(SkillEffectTest, TheStatusListKindsComputeTheirAmounts) {
    place(fighter(1, kParty, 1000, 100, 0));
    // The party is three members with one down, which gives kind 205 its factor of 4 and kind 206
    // its one fallen.
    place(fighter(2, kParty, 1000, 100, 0))->setDie(0);
    place(fighter(3, kParty, 1000, 100, 0));
    CharacterStatus* target = place(fighter(1, kEnemy, 1000, 200, 100, PHPDefine::kCharacterElementNone, nullptr, 0, 0,
                                            PHPDefine::kCharacterKindHuman));
    // 300 of 1000 is 30 % HP, so kind 202 works with the missing 70.
    target->setHp(300);
    // Fallen, yet with the highest attack of the enemies: 10 % of 500 is 50, while counting the
    // living alone would give 10 % of 200, or 20.
    place(fighter(2, kEnemy, 1000, 500, 0))->setDie(0);
    const std::string human = std::to_string(static_cast<int>(PHPDefine::kCharacterKindHuman));
    // An expected attack of 0 stands for "no entry", since a zero amount leaves none.
    struct Case {
        std::string text;
        int attack;
        const char* why;
    };
    const Case cases[] = {
        {"201,2,1,1,1:100:0:10,1:" + human, 10, "the target's kind is listed"},
        {"201,2,1,1,1:100:0:10,1:2", 0, "it is not"},
        {"202,2,1,1,1:100:0:2,", 140, "(100 - 30) x 2 at 30 % HP"},
        {"203,2,1,1,1:100:0:10,", 50, "10 % of the highest attack of the type, fallen or not (500)"},
        {"204,2,1,1,1:100:0:10,0:200:0:0", 10, "attack 200 reaches 200"},
        {"204,2,1,1,1:100:0:10,0:201:0:0", 0, "but not 201"},
        {"205,2,1,1,1:100:0:10,", 40, "10 x (3 members + 1 down)"},
        {"206,2,1,1,1:100:0:10,1:50", 5, "one down: 10 - roundf(5)"},
        {"206,2,1,1,1:100:0:10,2:50", 10, "fewer down than asked"},
    };
    for (const Case& c : cases) {
        // Starts each case with an empty table; an attack entry of the case before would otherwise
        // still be there when this one is expected to give nothing.
        ailment = EnemyBattleManager::AilmentTable();
        build(c.text);
        const AilmentGiveData* attack = give(kEnemy, 1, PHPDefine::kAilmentWholeTypeAttack);
        EXPECT_EQ(attack ? attack->getValue() : 0, c.attack) << c.why;
    }
}

TEST_F(SkillEffectTest, PoisonStoresAPercentOfTheMaximumAndABurnAlways750) {
    place(fighter(1, kParty, 1000, 100, 0));
    CharacterStatus* target = place(fighter(1, kEnemy, 10000, 100, 0));
    // The list is ailment 6 (poison), 3 turns, rate 100 and 5 percent.
    build("600,2,1,1,6:3:100:5,");
    const AilmentGiveData* poison = give(kEnemy, 1, PHPDefine::kAilmentWholeTypePoison);
    ASSERT_NE(poison, nullptr);
    EXPECT_EQ(poison->getValue(), 500) << "5 % of 10,000";
    EXPECT_EQ(poison->getTurn(), 3);
    EXPECT_EQ(poison->getRate(), 100);
    // The turn start reads the amount per mille of the maximum: floor(10,000 x 500 / 1,000).
    EXPECT_EQ(BattleArithmetic::perMilleFloor(target->getHpMax(), poison->getValue()), 5000);

    ActionResultData result;
    // 99 is the highest roll and still lands, because a roll lands when it is below the rate, here
    // 100.
    roll(target, 1, *poison, {99}, result);
    const auto others = target->getOthersAilment();
    ASSERT_EQ(others.count(BattleBase::kOthersAilmentTypePoison), 1u);
    EXPECT_EQ(others.at(BattleBase::kOthersAilmentTypePoison).getValue(), 500);
    // Turn 3 in the table becomes 4 on the target.
    EXPECT_EQ(others.at(BattleBase::kOthersAilmentTypePoison).getTurn(), 4) << "one more turn for the turn start";
    EXPECT_EQ(result.getSubEffect(), PHPDefine::kSubEffectTypePoison);

    // Ailment 1 is burn. Its last number is 0 and the stored value is 750 all the same, so the
    // text has no say in a burn's amount. The poison entry of the first build is still in the
    // table beside it.
    build("600,2,1,1,1:2:100:0,");
    ASSERT_NE(give(kEnemy, 1, PHPDefine::kAilmentWholeTypeBurn), nullptr);
    EXPECT_EQ(give(kEnemy, 1, PHPDefine::kAilmentWholeTypeBurn)->getValue(), 750);
    EXPECT_EQ(EnemyBattleManager::getAilmentValue(PHPDefine::kAilmentWholeTypeBurn, 3, target), 750);
    // Freeze has no amount, so the 3 passed in is dropped; a status change such as attack keeps
    // its number and sign.
    EXPECT_EQ(EnemyBattleManager::getAilmentValue(PHPDefine::kAilmentWholeTypeFreeze, 3, target), 0);
    EXPECT_EQ(EnemyBattleManager::getAilmentValue(PHPDefine::kAilmentWholeTypeAttack, -30, target), -30);

    // Cleared because the poison and burn entries would keep the target's list from being empty.
    ailment = EnemyBattleManager::AilmentTable();
    build("600,2,1,1,13:2:100:5,");
    // The target still gets an entry for the unknown number 13, just with no ailment in it.
    ASSERT_NE(ailment.find(kEnemy, 1), nullptr);
    EXPECT_TRUE(ailment.find(kEnemy, 1)->getGiveData().empty()) << "no such whole type, no ailment";
}

// Resistance is taken off the rate: 25 - 30 is below zero, so even a roll of 0 fails. The loop
// tries the whole range 0 to 99 and can keep using one target, because nothing ever lands on it.
TEST_F(SkillEffectTest, AResistanceAboveTheRateMakesTheAilmentImpossible) {
    EquipmentStatus gear;
    // Reads as ailment 6 (poison), resisted by 30.
    gear.setEquipmentSkillValue(Kind::kValueKindAilmentRegist, "6:30");
    CharacterStatus* target = place(fighter(1, kEnemy, 1000, 100, 0, PHPDefine::kCharacterElementNone, &gear));
    for (int value = 0; value <= 99; ++value) {
        ActionResultData result;
        roll(target, 1, AilmentGiveData(25, 2, 5, PHPDefine::kAilmentWholeTypePoison), {value}, result);
        EXPECT_TRUE(target->getOthersAilment().empty()) << value;
    }
}

// Walks a 20 x 20 grid of roll pairs. The ailment lands when either roll is below 50, which is 300
// of the 400 pairs, or 1 - 0.5 x 0.5.
TEST_F(SkillEffectTest, TwoRollsAtFiftyPercentLandThreeTimesInFour) {
    int landed = 0;
    int cases = 0;
    for (int first = 0; first < 100; first += 5) {
        for (int second = 0; second < 100; second += 5) {
            // A fresh target for each pair, since a seal that landed in the pair before would make
            // the check below pass wrongly.
            CharacterStatus* target = place(fighter(1, kEnemy, 1000, 100, 0));
            ActionResultData result;
            const uint64_t before = draws();
            roll(target, 2, AilmentGiveData(50, 2, 5, PHPDefine::kAilmentWholeTypeSkillSeal), {first, second}, result);
            const bool lands = first < 50 || second < 50;
            // Once the first roll lands, the second is not drawn, so the draw count tells the two
            // ways of landing apart.
            EXPECT_EQ(draws() - before, first < 50 ? 1u : 2u) << "a chosen ailment is not rolled again";
            EXPECT_EQ(!target->getOthersAilment().empty(), lands) << first << " " << second;
            landed += lands ? 1 : 0;
            ++cases;
        }
    }
    // Compared in whole numbers: 300 x 4 = 400 x 3.
    EXPECT_EQ(landed * 4, cases * 3);
}

// Freeze on a charging target does three things at once: it sets the ailment, breaks the charge
// back to idle and replaces the action already planned for this turn with a disabled one.
TEST_F(SkillEffectTest, AnElementAilmentOnAChargingTargetTakesItsActionAway) {
    CharacterStatus* target = place(fighter(1, kEnemy, 1000, 100, 0));
    target->setSkillState(CharacterStatus::kSkillStateCharging);
    // The planned action has to be in the table before the roll, because the roll rewrites that
    // entry.
    actions.set(kEnemy, 1, ActionData(BattleBase::kActionTypeSkill, 0));
    ActionResultData result;
    roll(target, 1, AilmentGiveData(100, 1, 0, PHPDefine::kAilmentWholeTypeFreeze), {0}, result);
    EXPECT_EQ(actions.find(kEnemy, 1)->getActionType(), BattleBase::kActionTypeDisabled);
    EXPECT_EQ(target->getSkillState(), CharacterStatus::kSkillStateIdle);
    EXPECT_EQ(target->getElementAilment().getType(), ElementAilment::kTypeFreeze);
    // Given for 1 turn and stored as 2, the same extra turn that poison gets.
    EXPECT_EQ(target->getElementAilment().getTurn(), 2);
    EXPECT_EQ(result.getElementAilment().getType(), ElementAilment::kTypeFreeze);
    EXPECT_EQ(result.getSubEffect(), PHPDefine::kSubEffectTypeFreeze);

    // The second target has an attack planned and no charge, so bind leaves its action alone.
    CharacterStatus* idle = place(fighter(2, kEnemy, 1000, 100, 0));
    actions.set(kEnemy, 2, ActionData(BattleBase::kActionTypeAttack, 0));
    roll(idle, 1, AilmentGiveData(100, 1, 0, PHPDefine::kAilmentWholeTypeBind), {0}, result);
    EXPECT_EQ(actions.find(kEnemy, 2)->getActionType(), BattleBase::kActionTypeAttack) << "not charging";
}

// The sign of the value picks the effect shown: -10 defense shows a fall, +10 attack a rise. The
// target keeps both changes side by side.
TEST_F(SkillEffectTest, StatusChangesShowUpDownOrASkillsRaise) {
    CharacterStatus* target = place(fighter(1, kEnemy, 1000, 100, 0));
    ActionResultData down;
    roll(target, 1, AilmentGiveData(100, 1, -10, PHPDefine::kAilmentWholeTypeDefense), {0}, down);
    EXPECT_EQ(down.getSubEffect(), PHPDefine::kSubEffectTypeStatusDown);
    EXPECT_EQ(down.getStatusAilment().size(), 1u);
    ActionResultData up;
    roll(target, 1, AilmentGiveData(100, 1, 10, PHPDefine::kAilmentWholeTypeAttack), {0}, up);
    EXPECT_EQ(up.getSubEffect(), PHPDefine::kSubEffectTypeStatusUp);
    EXPECT_EQ(target->getStatusAilment().size(), 2u) << "ups and downs stack";
    // The rate of 100 would land on a living target, so an empty result can come only from the
    // target being down.
    target->setDie(0);
    ActionResultData none;
    roll(target, 1, AilmentGiveData(100, 1, 10, PHPDefine::kAilmentWholeTypeAttack), {}, none);
    EXPECT_TRUE(none.getStatusAilment().empty()) << "the fallen get nothing and draw nothing";
}

// Kind 401 leaves a lone enemy standing, and kind 402 defeats both of two. As both fall, the
// outcome does not hang on which is picked first, and no draws need a script.
TEST_F(SkillEffectTest, InstantDefeatAtRandomNeedsTwoCandidates) {
    place(fighter(1, kParty, 1000, 100, 0));
    CharacterStatus* lone = place(fighter(1, kEnemy, 1000, 100, 0));
    build("401,2,3,1,,");
    EXPECT_TRUE(lone->getIsExist()) << "one candidate: nothing";
    CharacterStatus* other = place(fighter(2, kEnemy, 1000, 100, 0));
    // Looked up again after the roster has grown, so the checks read the manager's present entry.
    lone = manager->getCharacterStatus(kEnemy, 1);
    build("402,2,3,1,,");
    EXPECT_FALSE(lone->getIsExist());
    EXPECT_FALSE(other->getIsExist());
    // Enemies 1 and 2 are down by now, so the single target of kind 400 is enemy 3.
    CharacterStatus* third = place(fighter(3, kEnemy, 1000, 100, 0));
    build("400,2,1,1,,");
    EXPECT_FALSE(third->getIsExist()) << "an instant defeat takes the maximum HP";
}

// The first half builds heals and revivals into the support table, the second applies amounts
// directly through new_supportFunc. Its last argument marks a revival, and each form works on one
// state only: a heal on the living, a revival on the fallen.
TEST_F(SkillEffectTest, HealsAndRevivals) {
    place(fighter(1, kParty, 100, 100, 0))->setHp(10);
    CharacterStatus* fallen = place(fighter(2, kParty, 100, 100, 0));
    fallen->setDie(0);
    build("300,1,5,1,29,");
    ASSERT_NE(support.find(kParty, 1), nullptr);
    // In double arithmetic 29 / 100.0 x 100 is 28.999999999999996, and the cut to int makes it 28.
    // Rounding or a change in the order of the operations would give 29.
    EXPECT_EQ(support.find(kParty, 1)->getValue(), 28) << "29 / 100.0 x 100 truncates to 28, as the Part computes it";
    EXPECT_EQ(support.find(kParty, 2), nullptr) << "a heal reaches the living only";
    build("500,1,5,1,50,");
    ASSERT_NE(support.find(kParty, 2), nullptr);
    // 50 percent has an exact binary form, so nothing is lost here.
    EXPECT_EQ(support.find(kParty, 2)->getValue(), 50);
    EXPECT_TRUE(support.find(kParty, 2)->getRevive());

    ActionResultData onFallen;
    manager->new_supportFunc(&onFallen, kParty, 2, 30, false);
    EXPECT_FALSE(onFallen.isSupport()) << "a heal on the fallen does nothing";
    EXPECT_EQ(onFallen.getSubEffect(), PHPDefine::kSubEffectTypeNone);
    ActionResultData onLiving;
    manager->new_supportFunc(&onLiving, kParty, 1, 30, true);
    EXPECT_FALSE(onLiving.isSupport()) << "a revival on the living does nothing";
    // Still 10, as set at the start: building the heal above filled the table but did not touch
    // HP.
    EXPECT_EQ(actor()->getHp(), 10);

    ActionResultData healed;
    manager->new_supportFunc(&healed, kParty, 1, 500, false);
    EXPECT_EQ(actor()->getHp(), 100) << "capped at the maximum";
    // The result reports the full 500 although HP rose by just 90, from 10 to 100. The capped
    // outcome is in getHealHp.
    EXPECT_EQ(healed.getHealValue(), 500);
    EXPECT_EQ(healed.getHealHp(), (BattleValue<int>(100, 100)));
    EXPECT_EQ(healed.getSubEffect(), PHPDefine::kSubEffectTypeHeal);
    ActionResultData revived;
    manager->new_supportFunc(&revived, kParty, 2, 50, true);
    EXPECT_TRUE(fallen->getIsExist());
    EXPECT_EQ(fallen->getHp(), 50);
    EXPECT_TRUE(revived.getIsRevival());
}

// Both effects take 10 % of the 1000 damage dealt from the attacker, leaving 900 HP. They differ
// in what happens to a burn the attacker already has: reflected damage ends it, self damage does
// not.
TEST_F(SkillEffectTest, ReflectionHurtsTheAttackerAndEndsItsElementAilmentSelfDamageLeavesIt) {
    EquipmentStatus mirror;
    // The 100 and the 10 are the chance and the percent of the reflection; a roll of 99 is still
    // below 100.
    mirror.setFriendData(0, 0, 0, 0, 100, 10, {}, {}, {}, {}, {}, 0, 0, {}, {}, 0, 0, 0, 0, 0, 0, 0);
    const CharacterStatus* guard = place(fighter(1, kEnemy, 5000, 100, 0, PHPDefine::kCharacterElementNone, &mirror));
    CharacterStatus* attacker = place(fighter(1, kParty, 1000, 100, 0));
    attacker->setElementAilment(ElementAilment(2, 750, ElementAilment::kTypeBurn));
    ActionResultData actorResult;
    const uint64_t before = draws();
    script({percentRoll(99)});
    manager->actionResultSpecial(actorResult, 1, attacker, guard, 1000, 1, false);
    expectScriptUsed(before, 1);
    EXPECT_EQ(attacker->getHp(), 900);
    // Type 0 means no element ailment.
    EXPECT_EQ(attacker->getElementAilment().getType(), 0);
    // The reflected damage is listed as a hit in the attacker's own result.
    ASSERT_EQ(actorResult.getHitData().size(), 1u);
    EXPECT_EQ(actorResult.getHitData()[0]->getDamage(), 100);

    EquipmentStatus reckless;
    // Chance 100, then 10 percent of the damage dealt.
    reckless.setEquipmentSkillValue(Kind::kValueKindSelfDamage, "100:10");
    CharacterStatus* berserker = place(fighter(2, kParty, 1000, 100, 0, PHPDefine::kCharacterElementNone, &reckless));
    berserker->setElementAilment(ElementAilment(2, 750, ElementAilment::kTypeBurn));
    // This target wears no gear, so no reflection mixes with the self damage.
    const CharacterStatus* plain = place(fighter(2, kEnemy, 5000, 100, 0));
    ActionResultData ownResult;
    script({percentRoll(99)});
    manager->actionResultSpecial(ownResult, 2, berserker, plain, 1000, 1, false);
    EXPECT_EQ(berserker->getHp(), 900);
    EXPECT_EQ(berserker->getElementAilment().getType(), ElementAilment::kTypeBurn) << "self damage leaves it";
}

// From 100 HP the attacker gains 20 % of the 1000 damage (200) and 10 % of its maximum of 1000
// (100), ending at 400. Both gains are summed into one heal value of 300.
TEST_F(SkillEffectTest, HealsByDamageAndByDefeat) {
    EquipmentStatus vampire;
    vampire.setEquipmentSkillValue(Kind::kValueKindHealByDamage, "100:20");
    vampire.setEquipmentSkillValue(Kind::kValueKindHealByDefeat, "10");
    CharacterStatus* attacker = place(fighter(1, kParty, 1000, 100, 0, PHPDefine::kCharacterElementNone, &vampire));
    attacker->setHp(100);
    const CharacterStatus* target = place(fighter(1, kEnemy, 5000, 100, 0));
    ActionResultData actorResult;
    script({percentRoll(0)});
    // The last argument tells that the target fell. The heal by defeat follows this flag, not the
    // target's HP, which is still 5000 here.
    manager->actionResultSpecial(actorResult, 1, attacker, target, 1000, 1, true);
    EXPECT_EQ(attacker->getHp(), 100 + 200 + 100) << "20 % of the damage and 10 % of its maximum";
    EXPECT_EQ(actorResult.getHealValue(), 300);
}

// A speed shift raises a combatant's order speed and asks for a reorder through the flag. A charge
// reset asks for one only if its target had a bonus to lose.
TEST_F(SkillEffectTest, SpeedShiftsAndChargeResetsReorderTheRestOfTheTurn) {
    place(fighter(1, kParty, 1000, 100, 0));
    place(fighter(1, kEnemy, 1000, 100, 0));
    place(fighter(2, kEnemy, 1000, 100, 0));
    manager->createActionOrder(false, false);
    std::vector<ActionOrder*> order = manager->getActionOrderData();
    ASSERT_EQ(order.size(), 3u);
    ASSERT_EQ(order[0]->getCharaType(), kParty) << "speeds tie: the party member's id 1 comes first";
    EXPECT_EQ(order[1]->getUniqueId(), 1);

    const SkillDataValue shift("700,2,1,1,30,");
    bool reorder = false;
    int first = 0;
    // The 2 picks enemy 2 as the target, so that enemy 1 stays without a bonus for the second
    // half.
    manager->createSkillValueResultData(damage, ailment, support, 1, actor(), 0, &shift, reorder, 2, first);
    EXPECT_TRUE(reorder);
    EXPECT_FLOAT_EQ(manager->getCharacterStatus(kEnemy, 2)->getOrderSpeed(), 30.0f);
    EXPECT_NE(ailment.find(kEnemy, 2), nullptr) << "the target shows in the results";

    const SkillDataValue reset("800,2,1,1,,");
    // Cleared by hand, because the shift left it true and the check below must see what the reset
    // does.
    reorder = false;
    // With 0 for the chosen target the reset goes to enemy 1, while the bonus of 30 sits on enemy
    // 2.
    manager->createSkillValueResultData(damage, ailment, support, 1, actor(), 0, &reset, reorder, 0, first);
    EXPECT_FALSE(reorder) << "support targets of the opposing type are walked in id order: enemy 1 had no bonus";
}

// The target field is 0 in these values, which points them at the actor itself.
TEST_F(SkillEffectTest, FlagsCleansesAndGuards) {
    place(fighter(1, kParty, 1000, 100, 0));
    CharacterStatus* self = actor();
    build("403,1,0,1,,");
    build("404,1,0,1,,");
    EXPECT_TRUE(self->getSkillEndDown());
    EXPECT_TRUE(self->getDownTriggerAllDown());
    // One element ailment and one of the other group, to show that a single cleanse removes both
    // kinds.
    self->setElementAilment(ElementAilment(2, 0, ElementAilment::kTypeFreeze));
    self->setOthersAilment(OthersAilment(2, 5, BattleBase::kOthersAilmentTypePoison));
    build("900,1,0,1,,");
    EXPECT_EQ(self->getElementAilment().getType(), 0);
    EXPECT_TRUE(self->getOthersAilment().empty());
    build("1100,1,0,1,2,");
    const AilmentGiveData* nullification = give(kParty, 1, PHPDefine::kAilmentWholeTypeDamageNullification);
    // The value gives the turns (2); the rate is 100 without being written in the text.
    ASSERT_NE(nullification, nullptr);
    EXPECT_EQ(nullification->getTurn(), 2);
    EXPECT_EQ(nullification->getRate(), 100);
    const SkillDataValue unknown("999,1,0,1,5,");
    bool reorder = false;
    int first = 0;
    // Counting draws catches an unknown kind that would still roll for something.
    const uint64_t before = draws();
    manager->createSkillValueResultData(damage, ailment, support, 1, self, 0, &unknown, reorder, 0, first);
    EXPECT_EQ(draws(), before) << "an unknown kind does nothing";
}

// The commander's attack runs through the same damage formula as a skill, with one percent roll
// and one spread draw, but its hit adds no skill gauge and the esoteric gauge stays at 0.
TEST_F(SkillEffectTest, TheEsotericDealsPlainDamageAndEarnsNothing) {
    datatest::fill<EsotericMaster>(R"({"update_time": 1,
        "1": {"esoteric_id": 1, "name": "n", "kind": 1, "rank": 1, "chant": 30, "value": "100,2,1,1,100,"}})");
    const EsotericStatus esoteric(1, 50, 20, 100, SkillUtils::getInitSkillCorrectMap(), 0, 0, 0, 0);
    CharacterStatus commander = fighter(BattleBase::kCommanderUniqueId, BattleBase::kCharaTypeOwnCommander, 1, 0, 0);
    manager->setCharacterStatus(BattleBase::kCommanderUniqueId, &commander);
    manager->setEsotericStatus(&esoteric, nullptr);
    CharacterStatus* own = manager->getCharacterStatus(BattleBase::kCharaTypeOwnCommander, 0);
    // Asserted first because the expected damage below is worked out from 7500.
    ASSERT_EQ(own->getAttackValue(), 7500);
    place(fighter(1, kEnemy, 100000, 10, 100));
    int first = 0;
    const uint64_t before = draws();
    script({percentRoll(99), spread(0)});
    EnemyBattleManager::ResultMap results = manager->getActionResultByEsoteric(0, own, actions, 0, 0, first);
    expectScriptUsed(before, 2);
    const HitData* hit = results.find(kEnemy, 1)->getHitData()[0];
    // In int arithmetic 7500 x 4050 / 4250 is 7147, and less 5 it is 7142. Multiplying before
    // dividing matters, since 4050 / 4250 alone would be 0.
    EXPECT_EQ(hit->getDamage(), 7500 * 4050 / 4250 - 5) << "half of defense 100: 7500 x 4050 / 4250 - 5";
    EXPECT_FLOAT_EQ(hit->getAddSkillGauge(), 0.0f);
    EXPECT_EQ(manager->getEsotericGauge(), 0);
}

}  // namespace
