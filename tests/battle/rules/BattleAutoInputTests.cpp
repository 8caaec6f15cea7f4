/*
 * Checks how automatic input picks actions for a party and how an enemy is built from its master
 * row. The first test hands BattleAutoInput::choose a hand-made order, status map, target map and
 * gauge, and the second lets a BattleManager supply the same inputs and expects equal results. The
 * third follows one table row through EnemyStatus::fromMaster into a CharacterStatus. Tables are
 * filled before the objects that look things up in them, and the skill row set up for the fixture
 * is what gives the members their gauge cost.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "DataTestSupport.h"
#include "battle/rules/BattleAutoInput.h"
#include "battle/rules/BattleManager.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/rules/EnemyStatus.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/EnemyMaster.h"
#include "data/master/EquipmentMaster.h"

namespace {

using Choice = BattleAutoInput::Choice;

class BattleAutoInputTest : public datatest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        // Skill 1 is the one member() hands out, so this row has to be in place before a member is
        // asked for its gauge cost.
        datatest::fill<CharacterSkillMaster>(R"({"update_time": 1,
            "1": {"skill_id": 1, "name": "s", "gauge": 40, "charge_speed": 0, "value": "100,2,1,1,1.0,"}})");
    }
    // The id is passed twice, as character id and as position, so the status map keyed by position
    // can be looked up with the ids used in the order. Without a skill the member can do no more
    // than attack.
    CharacterStatus member(int uniqueId, bool withSkill = true) const {
        const SkillData skill(1, 1, false, SkillUtils::getInitSkillCorrectMap());
        return CharacterStatus(static_cast<unsigned>(uniqueId), "m", BattleBase::kCharaTypeParty, 0,
                               static_cast<PHPDefine::EquipmentKindContent>(0), 1000, 100, 100, 0, 10, 1,
                               withSkill ? &skill : nullptr, PHPDefine::kCharacterElementFire, 1, {}, 0,
                               PHPDefine::kCharacterKindHuman, 0, uniqueId, nullptr);
    }
};

TEST_F(BattleAutoInputTest, EachMemberGetsTheAutoRulesChoiceInTheOrderAsked) {
    // 1 dead and ready to get up, 2 dead still counting down, 3 frozen, 4 charging, 5 under
    // water, 6 and 7 free: the gauge of 60 covers one skill of 40 only.
    std::vector<CharacterStatus> party;
    // Member id n sits at party[n - 1], which is why the lines below set up member 1 through
    // party[0].
    for (int id = 1; id <= 7; ++id) party.push_back(member(id));
    party[0].setDie(0);
    party[1].setDie(2);
    party[2].setElementAilment(ElementAilment(2, 0, 2));
    party[3].setSkillState(CharacterStatus::kSkillStateCharging);
    party[4].setUnderWaterAttack(true);
    BattleManagerBase::StatusTypeMap statuses;
    // The addresses are taken after the last push_back, because a growing vector moves its
    // elements and would leave earlier pointers dangling.
    for (CharacterStatus& one : party) statuses[one.getPositionId()] = &one;
    // Pairs of member id and place in the order. The ids run backwards so that a result sorted by
    // id, rather than in the order asked, would fail.
    const std::vector<std::pair<int, int>> order{{7, 0}, {6, 1}, {5, 2}, {4, 3}, {3, 4}, {2, 5}, {1, 6}};
    // Members 4, 5 and 6 have a target on record, but the expected choices carry it over just for
    // 4, who is charging, and 5, who is under water. Member 6 is free and gets 0.
    const std::map<int, int> targets{{4, 2}, {5, 3}, {6, 1}};
    const float cost = party[5].getNeedSkillGauge();
    // Two skills must cost more than the gauge of 60, so one has to cost more than 30. Otherwise
    // member 6 could afford its skill as well and the expected list would be wrong.
    ASSERT_GT(cost, 30.0f);

    const std::vector<Choice> choices = BattleAutoInput::choose(order, statuses, {}, targets, true, 60.0f);
    // Member 7 is asked first and takes 40 of the 60, so the 20 left do not cover member 6, who
    // attacks instead. Member 4 continues a skill that is already charging, hence a skill choice
    // at cost 0. Members 1 and 2 are both dead, but the countdown of 0 gives a revival and the
    // countdown of 2 a disabled turn.
    const std::vector<Choice> expected{
        {7, BattleBase::kActionTypeSkill, 0, false, cost},  {6, BattleBase::kActionTypeAttack, 0, false, 0.0f},
        {5, BattleBase::kActionTypeAttack, 3, false, 0.0f}, {4, BattleBase::kActionTypeSkill, 2, false, 0.0f},
        {3, BattleBase::kActionTypeDisabled, 0, false, 0.0f}, {2, BattleBase::kActionTypeDisabled, 0, false, 0.0f},
        {1, BattleBase::kActionTypeRevival, 0, true, 0.0f}};
    EXPECT_EQ(choices, expected);

    // Members 7 and 5 are passed as having chosen, so 7 - 2 = 5 choices remain and member 6
    // becomes the first. The gauge would cover its skill now, so the attack comes from the switch
    // being off.
    const std::vector<Choice> noSkill = BattleAutoInput::choose(order, statuses, {7, 5}, targets, false, 60.0f);
    ASSERT_EQ(noSkill.size(), 5u) << "members that chose already are left as they are";
    EXPECT_EQ(noSkill[0], (Choice{6, BattleBase::kActionTypeAttack, 0, false, 0.0f})) << "auto skill off";
    for (const Choice& choice : noSkill) EXPECT_NE(choice.actionType, BattleBase::kActionTypeEsoteric);
}

TEST_F(BattleAutoInputTest, TheScenesBattleStateGivesTheSameChoices) {
    // The manager is a singleton, so the test drops any earlier instance to start from an empty
    // battle and destroys its own at the end.
    BattleManager::destroyInstance();
    BattleManager* scene = BattleManager::getOrCreate();
    const CharacterStatus one = member(1);
    const CharacterStatus two = member(2, false);
    scene->setCharacterStatus(1, &one);
    scene->setCharacterStatus(2, &two);
    ActionOrder first(2, BattleBase::kCharaTypeParty, 20.0f, true);
    ActionOrder second(1, BattleBase::kCharaTypeParty, 10.0f, true);
    // The entries are given fastest first, member 2 before member 1. The current order is then set
    // from them, which has to happen before the party's order is read.
    scene->setActionOrderData({&first, &second});
    scene->setActionOrderCurrentData();
    ASSERT_EQ(scene->getPartyOrderIndex().size(), 2u);
    scene->setActionData(BattleBase::kCharaTypeParty, 2, BattleBase::kActionTypeAttack, 0);
    const std::vector<Choice> fromScene = BattleAutoInput::choose(*scene, true);
    ASSERT_EQ(fromScene.size(), 1u) << "member 2 chose already";
    EXPECT_EQ(fromScene[0].uniqueId, 1);
    EXPECT_EQ(fromScene[0].actionType, BattleBase::kActionTypeAttack) << "an empty gauge covers no skill";
    BattleManagerBase::StatusTypeMap party = scene->getCharacterStatus(BattleBase::kCharaTypeParty);
    // The same question put by hand: member 2 listed as done, no targets, and the gauge that is
    // left once reservations are taken off.
    EXPECT_EQ(fromScene, BattleAutoInput::choose(scene->getPartyOrderIndex(), party, {2}, {}, true,
                                                 scene->getSkillGaugeExcludeReserveData()));
    BattleManager::destroyInstance();
}

TEST_F(BattleAutoInputTest, AnEnemyFromItsMasterRowAndLevel) {
    // Equipment 7 has kind 3 while the enemy row below has kind 2, so the check on the equipment
    // kind shows which table it was read from.
    datatest::fill<EquipmentMaster>(R"({"update_time": 1, "7": {"equipment_id": 7, "kind": 3}})");
    datatest::fill<EnemyMaster>(R"({"update_time": 1,
        "5": {"id": 5, "character_id": 30, "equipment_id": 7, "name": "鬼", "hp_base": 100, "hp_grow": 12,
              "atk_base": 30, "atk_grow": 3, "def_base": 20, "def_grow": 2, "speed_base": 10, "speed_grow": 1,
              "attack_cnt": 2, "element_type": 4, "element_lv": 2, "kind": 2, "encount_kind": 4,
              "chara_view_type": 1, "gender": 1, "skill_data": "1,300,1:600,2:400",
              "ailment_data": "1:20:3:0,,6:10:2:50,1:5:1:0", "ailment_regist": "0:40:0:15:30:99"},
        "6": {"id": 6, "hp_base": 2000000000, "hp_grow": 2000000000, "equipment_id": 99}})");
    // Level 5, third of four enemies. Growth counts from level 1, so hp is 100 + 12 * (5 - 1) =
    // 148 and attack is 30 + 3 * 4 = 42.
    const EnemyStatus enemy =
        EnemyStatus::fromMaster(*EnemyMaster::_instance->getValueFromPrimaryKey(5), 5, 3, 4, BattleBase::kChestType2, 80);
    EXPECT_EQ(enemy.getCharacterId(), 30u);
    EXPECT_EQ(enemy.getName(), "鬼");
    EXPECT_EQ(enemy.getCharaType(), BattleBase::kCharaTypeEnemy);
    EXPECT_EQ(enemy.getBaseHpMax(), 148);
    EXPECT_EQ(enemy.getBaseAttack(), 42);
    EXPECT_EQ(enemy.getBaseDefense(), 28);
    EXPECT_EQ(enemy.getBaseSpeed(), 14);
    EXPECT_EQ(enemy.getAttackCount(), 2);
    EXPECT_EQ(static_cast<int>(enemy.getEquipmentKind()), 3);
    EXPECT_EQ(enemy.getElement(), PHPDefine::kCharacterElementEarth);
    EXPECT_EQ(enemy.getElementLevel(), 2);
    EXPECT_EQ(static_cast<int>(enemy.getEncountKind()), 4);
    EXPECT_EQ(enemy.getChestType(), BattleBase::kChestType2);
    EXPECT_EQ(enemy.getDropValue(), 80);
    EXPECT_EQ(enemy.getPositionId(), 4) << "the third of four stands in slot 4";
    EXPECT_EQ(enemy.getEnemySkillData().size(), 1u);
    ASSERT_EQ(enemy.getAilmentGiveData().size(), 3u) << "the empty item is skipped";
    // The item 6:10:2:50 reads as ailment, chance, duration and value. It lands at index 1 because
    // the empty item before it takes up no place.
    EXPECT_EQ(enemy.getAilmentGiveData()[1], AilmentGiveData(10, 2, 50, PHPDefine::kAilmentWholeTypePoison));
    const EnemyStatus::AilmentRegist regist{{PHPDefine::kAilmentWholeTypeBurn, 0},
                                            {PHPDefine::kAilmentWholeTypeFreeze, 40},
                                            {PHPDefine::kAilmentWholeTypeParalysis, 0},
                                            {PHPDefine::kAilmentWholeTypeBind, 15},
                                            {PHPDefine::kAilmentWholeTypePoison, 30}};
    EXPECT_EQ(enemy.getAilmentRegistData(), regist) << "a sixth resistance names no ailment";

    // The fight status carries both where every combatant's gives and resistances are read; two
    // gives of one ailment merge (the chances add up, the longer duration wins).
    const CharacterStatus fighter(enemy, 0, enemy.fightEquipment());
    const auto gives = fighter.getEquipment().getAilmentGiveDataOthers();
    ASSERT_EQ(gives.size(), 2u);
    // Burn is listed twice, as 1:20:3:0 and 1:5:1:0: the chances give 20 + 5 = 25 and the longer
    // duration is 3.
    EXPECT_EQ(gives.at(PHPDefine::kAilmentWholeTypeBurn)->getRate(), 25);
    EXPECT_EQ(gives.at(PHPDefine::kAilmentWholeTypeBurn)->getTurn(), 3);
    EXPECT_EQ(fighter.getEquipment().getAilmentRegistData(), regist);

    const EnemyStatus huge =
        EnemyStatus::fromMaster(*EnemyMaster::_instance->getValueFromPrimaryKey(6), 99, 1, 1, BattleBase::kChestTypeNone, 0);
    EXPECT_EQ(huge.getBaseHpMax(), 2147483647) << "a growth past the int range stops at its end";
    EXPECT_EQ(static_cast<int>(huge.getEquipmentKind()), 0) << "an equipment the table lacks";
    EXPECT_TRUE(huge.getAilmentGiveData().empty());
    EXPECT_TRUE(huge.getAilmentRegistData().empty());

    // Row count - 1 holds the slots for that many enemies. A lone enemy takes slot 3, and four
    // enemies leave slot 3 empty. The loop stays within the first count entries, so the zeros
    // padding the shorter rows are not compared.
    const int positions[5][5] = {{3}, {1, 2}, {1, 2, 3}, {1, 2, 4, 5}, {1, 2, 3, 4, 5}};
    for (int count = 1; count <= 5; ++count) {
        for (int index = 1; index <= count; ++index) {
            EXPECT_EQ(EnemyStatus::getEnemyPositionId(count, index), positions[count - 1][index - 1]);
        }
    }
    // Slot 0 is the answer for more than five enemies and for an index beyond the count.
    EXPECT_EQ(EnemyStatus::getEnemyPositionId(6, 1), 0);
    EXPECT_EQ(EnemyStatus::getEnemyPositionId(2, 3), 0);
}

}  // namespace
