#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <vector>

#include "BattleTestCombatants.h"
#include "FormulaTestFixture.h"
#include "battle/rules/EnemyBattleManager.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/EquipmentSkillMasterValue.h"
#include "data/master/EsotericMaster.h"

namespace {

using Gimmicks = std::vector<PHPDefine::BattleGimmickType>;

PHPDefine::BattleGimmickType gimmick(int type) { return static_cast<PHPDefine::BattleGimmickType>(type); }

// A party member or enemy with the given HP, attack, defense and speed.
CharacterStatus member(int uniqueId, BattleBase::CharaType charaType, int hp, int attack, int defense, int speed,
                       const SkillData* skill = nullptr, const EquipmentStatus* equipment = nullptr,
                       int attackCount = 1) {
    return CharacterStatus(static_cast<unsigned>(100 + uniqueId), "m" + std::to_string(uniqueId), charaType, 0,
                           static_cast<PHPDefine::EquipmentKindContent>(0), hp, attack, defense, 0, speed, attackCount,
                           skill, PHPDefine::kCharacterElementNone, 1, {}, 0, PHPDefine::kCharacterKindHuman, 0,
                           uniqueId, equipment);
}

EnemyStatus enemy(int uniqueId, int hp, int attack, int defense, int speed, int chest = 0, int gold = 0,
                  const std::string& skillPatterns = "") {
    return EnemyStatus(static_cast<unsigned>(900 + uniqueId), "e" + std::to_string(uniqueId),
                       BattleBase::kCharaTypeEnemy, 0, static_cast<PHPDefine::EquipmentKindContent>(0), hp, attack,
                       defense, speed, 1, nullptr, PHPDefine::kCharacterElementNone, 1, 0,
                       PHPDefine::kCharacterKindHuman, static_cast<PHPDefine::BattleEncountKind>(0),
                       static_cast<BattleBase::ChestType>(chest), gold, static_cast<PHPDefine::CharaViewType>(0),
                       skillPatterns, 0, uniqueId);
}

// A turn of the rules against placed combatants: one wave, the chosen actions given by hand, the
// gimmicks of the turn fixed.
class TurnResolutionTest : public battletest::FormulaTest {
protected:
    void SetUp() override {
        FormulaTest::SetUp();
        datatest::fill<CharacterSkillMaster>(R"({"update_time": 1,
            "1": {"skill_id": 1, "name": "now", "gauge": 20, "charge_speed": 0, "value": "100,2,1,1,1.0,"},
            "2": {"skill_id": 2, "name": "later", "gauge": 20, "charge_speed": 2, "value": "100,2,1,1,1.0,"},
            "3": {"skill_id": 3, "name": "slow", "gauge": 20, "charge_speed": -3000, "value": "100,2,1,1,1.0,"},
            "4": {"skill_id": 4, "name": "last", "cool_time": 1, "value": "403,1,1,1,0,_404,1,1,1,0,"}})");
    }

    struct Battle {
        std::vector<CharacterStatus> party;
        std::vector<EnemyStatus> wave;
        const CharacterStatus* support = nullptr;
        int questLimit = 0;
    };

    void start(Battle& battle, const Gimmicks& gimmicks = {}) {
        BattleManagerBase::StatusMap statuses;
        for (CharacterStatus& one : battle.party) statuses[one.getCharaType()][one.getPositionId()] = &one;
        EnemyBattleManager::Wave enemies;
        for (EnemyStatus& one : battle.wave) enemies[one.getPositionId()] = &one;
        manager->init({enemies}, statuses, battle.support, static_cast<BattleBase::GimmickPattern>(0), 0,
                      PHPDefine::kCharacterElementNone, BattleBase::kStageEffectNone, BattleBase::kStageEffectNone,
                      nullptr, {}, {}, {}, {}, battle.questLimit, 0, 0.0f);
        manager->setBeginBattleData();
        manager->setGimmickTypes(gimmicks);
        manager->addSkillGauge(BattleBase::kSideTypePlayer, 100.0f);
    }

    void choose(int uniqueId, BattleBase::ActionType type, int target = 0) {
        chosen.set(BattleBase::kCharaTypeParty, uniqueId, ActionData(type, target));
    }
    void turn() { manager->executeAction(chosen.view()); }

    std::vector<OrderData*> records() const { return manager->getOrderData(); }
    // The actors of the turn's records, in order, as (type, id).
    std::vector<std::pair<int, int>> actors() const {
        std::vector<std::pair<int, int>> out;
        for (const OrderData* record : records()) out.emplace_back(record->getActionCharaType(), record->getActionUniqueId());
        return out;
    }
    CharacterStatus* party(int id) const { return manager->getCharacterStatus(BattleBase::kCharaTypeParty, id); }
    CharacterStatus* foe(int id) const { return manager->getCharacterStatus(BattleBase::kCharaTypeEnemy, id); }
    TurnStartData* turnStart(BattleBase::CharaType type, int id) const {
        auto all = manager->getTurnStartData();
        auto byType = all.find(type);
        if (byType == all.end()) return nullptr;
        auto it = byType->second.find(id);
        return it == byType->second.end() ? nullptr : it->second;
    }

    EnemyBattleManager::ActionMap chosen;
};

TEST_F(TurnResolutionTest, TheLastEnemyFallingAtTheSecondActionEndsTheTurnButNotItsBookkeeping) {
    Battle battle;
    battle.party = {member(1, BattleBase::kCharaTypeParty, 5000, 900, 10, 50),
                    member(2, BattleBase::kCharaTypeParty, 5000, 900, 10, 40)};
    battle.wave = {enemy(1, 50, 10, 0, 90, 2, 300)};
    battle.questLimit = 3;
    start(battle);
    party(2)->setOthersAilment(OthersAilment(3, 50, BattleBase::kOthersAilmentTypePoison));
    choose(1, BattleBase::kActionTypeAttack);
    choose(2, BattleBase::kActionTypeAttack);
    turn();

    ASSERT_EQ(records().size(), 2u) << "the enemy acts, member 1 fells it, member 2 never acts";
    EXPECT_EQ(actors(), (std::vector<std::pair<int, int>>{{4, 1}, {3, 1}}));
    EXPECT_EQ(records()[0]->getResultType(), BattleBase::kResultTypeNone);
    EXPECT_EQ(records()[1]->getResultType(), BattleBase::kResultTypeWin);
    const ActionResultData* fallen = records()[1]->getActionResultData(BattleBase::kCharaTypeEnemy, 1);
    ASSERT_NE(fallen, nullptr);
    EXPECT_FALSE(fallen->getIsExist());
    EXPECT_EQ(fallen->getDropChest(), BattleBase::kChestType2);
    EXPECT_EQ(fallen->getDropGold(), 300);

    EXPECT_EQ(manager->getTurnCount(), 1);
    EXPECT_EQ(manager->getLimitTurn(), 3) << "a decided turn does not spend the limit";
    EXPECT_FALSE(manager->getIsTimeLimit());
    ASSERT_NE(turnStart(BattleBase::kCharaTypeParty, 2), nullptr) << "the turn start still runs";
    EXPECT_EQ(turnStart(BattleBase::kCharaTypeParty, 2)->getHpValue(), -250) << "poison 50 per mille of 5000";
    EXPECT_EQ(manager->getTurnStartResultType(), BattleBase::kResultTypeWin);
    EXPECT_EQ(manager->getBattleEndType(), 2) << "the only wave is won";
}

TEST_F(TurnResolutionTest, AnUndecidedTurnSpendsTheLimitAndWarnsAtTwo) {
    Battle battle;
    battle.party = {member(1, BattleBase::kCharaTypeParty, 5000, 10, 1000, 50)};
    battle.wave = {enemy(1, 5000, 10, 1000, 40)};
    battle.questLimit = 3;
    start(battle);
    ASSERT_EQ(manager->getLimitTurn(), 3);
    choose(1, BattleBase::kActionTypeAttack);
    turn();
    EXPECT_EQ(records().size(), 2u);
    EXPECT_EQ(manager->getLimitTurn(), 2);
    EXPECT_TRUE(manager->getIsTimeLimit());
    EXPECT_EQ(manager->getTurnStartResultType(), BattleBase::kResultTypeNone);
}

TEST_F(TurnResolutionTest, AFallenMemberLosesItsTurnWhileAFallenOneGettingUpStillActs) {
    Battle battle;
    battle.party = {member(1, BattleBase::kCharaTypeParty, 10, 10, 0, 10),
                    member(2, BattleBase::kCharaTypeParty, 5000, 10, 1000, 20),
                    member(3, BattleBase::kCharaTypeParty, 5000, 10, 1000, 5)};
    battle.wave = {enemy(1, 5000, 3000, 1000, 90)};
    start(battle);
    party(3)->setDie(0);
    ASSERT_TRUE(party(3)->isEnabledRevival());
    choose(1, BattleBase::kActionTypeAttack);
    choose(2, BattleBase::kActionTypeAttack);
    choose(3, BattleBase::kActionTypeRevival);
    // The enemy goes first and strikes the weakest; member 1 falls before its turn.
    script({battletest::hundredRoll(100)});
    turn();
    std::set<std::pair<int, int>> acted;
    for (const auto& actor : actors()) acted.insert(actor);
    if (!party(1)->getIsExist()) EXPECT_FALSE(acted.count({3, 1})) << "a member felled this turn does not act";
    ASSERT_TRUE(acted.count({3, 3}));
    for (const OrderData* record : records()) {
        if (record->getActionCharaType() == 3 && record->getActionUniqueId() == 3) {
            EXPECT_EQ(record->getActionType(), BattleBase::kActionTypeRevival);
        }
    }
    EXPECT_TRUE(party(3)->getIsExist());
    EXPECT_EQ(party(3)->getHp(), 4500) << "the first revival of the side gets up with 90 %";
}

TEST_F(TurnResolutionTest, AFrozenOrBoundActorDoesNothingEvenWhenItChoseToGetUp) {
    for (int element : {2, 4}) {
        Battle battle;
        battle.party = {member(1, BattleBase::kCharaTypeParty, 5000, 10, 1000, 50)};
        battle.wave = {enemy(1, 5000, 10, 1000, 40)};
        start(battle);
        party(1)->setElementAilment(ElementAilment(3, 0, element));
        chosen.clear();
        choose(1, BattleBase::kActionTypeRevival);
        turn();
        bool seen = false;
        for (const OrderData* record : records()) {
            if (record->getActionCharaType() != 3) continue;
            seen = true;
            EXPECT_EQ(record->getActionType(), BattleBase::kActionTypeDisabled) << "element " << element;
        }
        EXPECT_TRUE(seen);
    }
}

TEST_F(TurnResolutionTest, AChargeOfTwoChosenAtTurnTFiresAtTurnTPlusTwo) {
    const SkillData later(2, 1, false, SkillUtils::getInitSkillCorrectMap());
    Battle battle;
    battle.party = {member(1, BattleBase::kCharaTypeParty, 50000, 100, 1000, 50, &later)};
    battle.wave = {enemy(1, 50000, 10, 10, 40)};
    start(battle);
    auto skillHits = [this] {
        for (const OrderData* record : records()) {
            if (record->getActionCharaType() != 3) continue;
            const ActionResultData* hit = record->getActionResultData(BattleBase::kCharaTypeEnemy, 1);
            return hit && hit->isDamage();
        }
        return false;
    };
    const float cost = party(1)->getNeedSkillGauge();
    ASSERT_GT(cost, 0.0f);
    choose(1, BattleBase::kActionTypeSkill);
    turn();
    EXPECT_FALSE(skillHits()) << "turn T: the charge begins";
    EXPECT_EQ(party(1)->getSkillState(), CharacterStatus::kSkillStateCharging);
    ASSERT_EQ(records().front()->getActionCharaType(), BattleBase::kCharaTypeParty);
    EXPECT_FLOAT_EQ(records().front()->getUseSkillGauge(), cost);
    turn();
    EXPECT_FALSE(skillHits()) << "turn T+1: still charging, nothing spent";
    for (const OrderData* record : records()) EXPECT_FLOAT_EQ(record->getUseSkillGauge(), 0.0f);
    turn();
    EXPECT_TRUE(skillHits()) << "turn T+2: the skill fires";
    EXPECT_EQ(manager->getSkillUseCnt().at(1), 1);
}

TEST_F(TurnResolutionTest, ANegativeChargeGivesTwoRecordsTheFirstPaysTheSecondStrikes) {
    const SkillData slow(3, 1, false, SkillUtils::getInitSkillCorrectMap());
    Battle battle;
    battle.party = {member(1, BattleBase::kCharaTypeParty, 50000, 100, 1000, 4000, &slow)};
    battle.wave = {enemy(1, 50000, 10, 10, 2000)};
    start(battle);
    const float cost = party(1)->getNeedSkillGauge();
    choose(1, BattleBase::kActionTypeSkill);
    turn();
    std::vector<const OrderData*> own;
    for (const OrderData* record : records()) {
        if (record->getActionCharaType() == 3) own.push_back(record);
    }
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(actors(), (std::vector<std::pair<int, int>>{{3, 1}, {4, 1}, {3, 1}})) << "1000 now acts after 2000";
    EXPECT_FLOAT_EQ(own[0]->getUseSkillGauge(), cost);
    EXPECT_TRUE(own[0]->getActionResultData().empty());
    EXPECT_FLOAT_EQ(own[1]->getUseSkillGauge(), 0.0f);
    const ActionResultData* hit = own[1]->getActionResultData(BattleBase::kCharaTypeEnemy, 1);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->isDamage());
}

TEST_F(TurnResolutionTest, BurnTicksThreeTimesForThreeTurnsAndPoisonFiftyTakesFiveHundredOfTenThousand) {
    Battle battle;
    battle.party = {member(1, BattleBase::kCharaTypeParty, 100000, 10, 5000, 50)};
    battle.wave = {enemy(1, 10000, 10, 5000, 40), enemy(2, 100000, 10, 5000, 30)};
    start(battle);
    // A burn of 3 turns is stored with one more, as the ailment roll gives it.
    foe(2)->setElementAilment(ElementAilment(4, 750, 1));
    foe(1)->setOthersAilment(OthersAilment(4, 50, BattleBase::kOthersAilmentTypePoison));
    choose(1, BattleBase::kActionTypeDisabled);
    std::vector<int> burns;
    std::vector<int> poisons;
    for (int t = 0; t < 5; ++t) {
        turn();
        burns.push_back(turnStart(BattleBase::kCharaTypeEnemy, 2)->getHpValue());
        poisons.push_back(turnStart(BattleBase::kCharaTypeEnemy, 1)->getHpValue());
    }
    EXPECT_EQ(burns, (std::vector<int>{-750, -750, -750, 0, 0}));
    EXPECT_EQ(poisons, (std::vector<int>{-500, -500, -500, 0, 0}));
}

TEST_F(TurnResolutionTest, FallsAtTheTurnStartCreditTheirDropsInTheirOwnRecord) {
    Battle battle;
    battle.party = {member(1, BattleBase::kCharaTypeParty, 100000, 10, 5000, 50)};
    // Enemy 3 always uses its last skill: it falls when the skill ends at the turn start and
    // takes the whole wave down with it.
    battle.wave = {enemy(1, 100, 10, 5000, 40, 3, 120), enemy(2, 100000, 10, 5000, 30, 1, 50),
                   enemy(3, 100000, 10, 5000, 20, 2, 70, "1,1000,4:500,4:500"), enemy(4, 100000, 10, 5000, 10, 1, 40)};
    start(battle);
    foe(1)->setElementAilment(ElementAilment(3, 750, 1));
    choose(1, BattleBase::kActionTypeDisabled);
    turn();

    for (const OrderData* record : records()) {
        for (const auto& [type, byId] : record->getActionResultData()) {
            for (const auto& [id, result] : byId) EXPECT_EQ(result->getDropGold(), 0) << "no drop in an action";
        }
    }
    struct Expected {
        int id;
        int chest;
        int gold;
        int hpChange;
    };
    for (const Expected& want : {Expected{1, 3, 120, -750}, Expected{2, 1, 50, 0}, Expected{3, 2, 70, 0},
                                 Expected{4, 1, 40, 0}}) {
        const TurnStartData* record = turnStart(BattleBase::kCharaTypeEnemy, want.id);
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->getIsDeath()) << want.id;
        EXPECT_EQ(static_cast<int>(record->getDropChest()), want.chest) << want.id;
        EXPECT_EQ(record->getDropGold(), want.gold) << want.id;
        EXPECT_EQ(record->getHpValue(), want.hpChange) << want.id;
    }
    EXPECT_EQ(manager->getTotalDropGold(), 280);
    EXPECT_EQ(manager->getChestDropCount(),
              (std::map<BattleBase::ChestType, int>{{BattleBase::kChestType1, 2}, {BattleBase::kChestType2, 1},
                                                    {BattleBase::kChestType3, 1}}));
    EXPECT_EQ(manager->getTurnStartResultType(), BattleBase::kResultTypeWin);
}

// A poison that takes the whole int range (ten million HP, a poison of 500,000 per mille) on top
// of a burn leaves the turn start's record at INT_MIN, not wrapped round to a heal; a burn of
// INT_MIN records INT_MAX. (The enemies carry them: no hit of the turn ends their burns.)
TEST_F(TurnResolutionTest, TheTurnStartsRecordStopsAtTheEndsOfTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    Battle battle;
    battle.party = {member(1, BattleBase::kCharaTypeParty, 100000, 10, 5000, 50)};
    battle.wave = {enemy(1, 10000000, 10, 5000, 20), enemy(2, 5000, 10, 5000, 10)};
    start(battle);
    foe(1)->setElementAilment(ElementAilment(3, 750, PHPDefine::kCharacterElementFire));
    foe(1)->setOthersAilment(OthersAilment(3, 500000, BattleBase::kOthersAilmentTypePoison));
    foe(2)->setElementAilment(ElementAilment(3, kMin, PHPDefine::kCharacterElementFire));
    choose(1, BattleBase::kActionTypeDisabled);
    turn();

    const TurnStartData* poisoned = turnStart(BattleBase::kCharaTypeEnemy, 1);
    ASSERT_NE(poisoned, nullptr);
    EXPECT_EQ(poisoned->getHpValue(), kMin) << "-750 and -(2^31 - 1)";
    EXPECT_TRUE(poisoned->getIsDeath());
    const TurnStartData* healed = turnStart(BattleBase::kCharaTypeEnemy, 2);
    ASSERT_NE(healed, nullptr);
    EXPECT_EQ(healed->getHpValue(), kMax) << "minus INT_MIN";
    EXPECT_FALSE(healed->getIsDeath());
}

TEST_F(TurnResolutionTest, GimmickSevenStrikesFiveWithoutTheEquipmentLottery) {
    EquipmentStatus allOver;
    allOver.setEquipmentSkillValue(EquipmentSkillMasterValue::kValueKindAllOverDamage, "100:50");
    Battle battle;
    battle.party = {member(1, BattleBase::kCharaTypeParty, 100000, 100, 5000, 50, nullptr, &allOver)};
    for (int id = 1; id <= 5; ++id) battle.wave.push_back(enemy(id, 100000, 10, 10, 40 - id));
    start(battle, {gimmick(7)});
    choose(1, BattleBase::kActionTypeAttack);
    turn();
    const OrderData* first = records().front();
    ASSERT_EQ(first->getActionCharaType(), 3);
    EXPECT_EQ(first->getGimmickType(), gimmick(7));
    const auto results = first->getActionResultData();
    ASSERT_EQ(results.count(BattleBase::kCharaTypeEnemy), 1u);
    const auto& struck = results.at(BattleBase::kCharaTypeEnemy);
    EXPECT_EQ(struck.size(), 5u);
    EXPECT_EQ(first->getAttackType(), BattleBase::kAttackType2);
    // Later targets take full damage: the lottery's damage percent of 50 was never drawn.
    int lowest = 1 << 30;
    int highest = 0;
    for (const auto& [id, result] : struck) {
        lowest = std::min(lowest, result->getHitData().front()->getDamage());
        highest = std::max(highest, result->getHitData().front()->getDamage());
    }
    EXPECT_GT(lowest * 10, highest * 8) << "within the spread, not halved";
}

TEST_F(TurnResolutionTest, TheGimmicksBeforeTheActionAndTheirTakingBack) {
    Battle battle;
    battle.party = {member(1, BattleBase::kCharaTypeParty, 1000, 100, 5000, 50),
                    member(2, BattleBase::kCharaTypeParty, 1000, 100, 5000, 45)};
    battle.wave = {enemy(1, 100000, 10, 5000, 40)};
    start(battle, {gimmick(2), gimmick(8), gimmick(1)});
    party(1)->setHp(100);
    party(2)->setHp(100);
    choose(1, BattleBase::kActionTypeDisabled);
    choose(2, BattleBase::kActionTypeDisabled);
    turn();
    ASSERT_GE(records().size(), 3u);
    EXPECT_EQ(records()[0]->getCharacterStatus(BattleBase::kCharaTypeParty, 1)->getHp(), 400) << "gimmick 2: 30 % of 1000";
    EXPECT_EQ(records()[1]->getCharacterStatus(BattleBase::kCharaTypeParty, 1)->getHp(), 600) << "gimmick 8: a fifth of each";
    EXPECT_EQ(records()[1]->getCharacterStatus(BattleBase::kCharaTypeParty, 2)->getHp(), 300);
    EXPECT_EQ(records()[2]->getGimmickType(), gimmick(1));
    EXPECT_TRUE(records()[2]->getLeftGimmickTypes().empty());
    EXPECT_EQ(foe(1)->getAttackValue(), 10) << "gimmick 1's +500 is taken back";
}

TEST_F(TurnResolutionTest, TheFriendsRecordAndTypeFollowTheGimmick) {
    using F = FriendActionData;
    struct Case {
        int actorType;
        int attackType;
        int gimmickType;
        F::FriendActionType want;
    };
    for (const Case& c : {Case{3, 1, 5, F::kFriendActionTypeGimmick1}, Case{1, 0, 6, F::kFriendActionTypeGimmick2},
                          Case{5, 2, 5, F::kFriendActionTypeGimmick1}, Case{4, 1, 5, F::kFriendActionTypeDefense},
                          Case{2, 2, 6, F::kFriendActionTypeDefense}, Case{4, 0, 5, F::kFriendActionTypeNone},
                          Case{4, 5, 6, F::kFriendActionTypeNone}, Case{3, 1, 7, F::kFriendActionTypeNone}}) {
        EXPECT_EQ(EnemyBattleManager::getFriendActionType(static_cast<BattleBase::CharaType>(c.actorType),
                                                          static_cast<BattleBase::AttackType>(c.attackType),
                                                          gimmick(c.gimmickType)),
                  c.want)
            << c.actorType << "/" << c.attackType << "/" << c.gimmickType;
    }

    struct Placement {
        F::FriendActionType type;
        int friendAttackType;
        int wantTarget;
        F::PositionType wantPosition;
        int wantDirection;
    };
    const std::set<int> actorTargets{4, 2};
    for (const Placement& p : {Placement{F::kFriendActionTypeDefense, 1, 2, F::kPositionTypeBeside2, 2},
                               Placement{F::kFriendActionTypeGimmick2, 4, 7, F::kPositionTypeOwn, 2},
                               Placement{F::kFriendActionTypeGimmick1, 1, 7, F::kPositionTypeBeside2, 1},
                               Placement{F::kFriendActionTypeGimmick2, 0, 7, F::kPositionTypeOwn, 0}}) {
        const F data = manager->createFriendActionData(p.type, static_cast<BattleBase::AttackType>(p.friendAttackType),
                                                       {}, 7, actorTargets, BattleBase::kAttackType1, 3,
                                                       static_cast<F::AttackPattern>(2));
        EXPECT_EQ(data.getTargetUniqueId(), p.wantTarget);
        EXPECT_EQ(data.getPositionType(), p.wantPosition);
        EXPECT_EQ(data.getDirection(), p.wantDirection);
        EXPECT_EQ(data.getFriendActionType(), p.type);
        EXPECT_EQ(data.getActionParam(), 3);
    }
    const F none = manager->createFriendActionData(F::kFriendActionTypeGimmick1, BattleBase::kAttackType1, {}, 0, {},
                                                   BattleBase::kAttackType1, 0, static_cast<F::AttackPattern>(1));
    EXPECT_EQ(none.getFriendActionType(), F::kFriendActionTypeNone) << "no target, no friend action";
}

TEST_F(TurnResolutionTest, TheFriendJoinsAPlayerActionUnderGimmickFiveAndGuardsUnderAnEnemyAttack) {
    const CharacterStatus support = member(9, BattleBase::kCharaTypeFriend, 1000, 200, 4000, 1);
    Battle battle;
    battle.party = {member(1, BattleBase::kCharaTypeParty, 100000, 100, 10, 50)};
    battle.wave = {enemy(1, 100000, 100, 10, 40)};
    battle.support = &support;
    start(battle, {gimmick(5), gimmick(5)});
    choose(1, BattleBase::kActionTypeAttack);
    turn();
    ASSERT_EQ(records().size(), 2u);
    const FriendActionData& joined = records()[0]->getFriendAction();
    EXPECT_EQ(joined.getFriendActionType(), FriendActionData::kFriendActionTypeGimmick1);
    EXPECT_EQ(joined.getTargetUniqueId(), 1);
    EXPECT_FALSE(joined.getActionResultData().empty()) << "the friend's own hits";
    const FriendActionData& guard = records()[1]->getFriendAction();
    EXPECT_EQ(guard.getFriendActionType(), FriendActionData::kFriendActionTypeDefense);
    EXPECT_EQ(guard.getTargetUniqueId(), 1);
    const ActionResultData* guarded = records()[1]->getActionResultData(BattleBase::kCharaTypeParty, 1);
    ASSERT_NE(guarded, nullptr);
    EXPECT_EQ(guarded->getHitData().front()->getDamage(), 1) << "the friend's 4000 defense as extra defense";
}

// An evil-spirit wave's commander with an esoteric of rank 4 uses it at battle turn 5; the
// player's own gauge and state are not its to spend.
TEST_F(TurnResolutionTest, AnOpposingCommanderOfRankFourActsAtBattleTurnFive) {
    datatest::fill<EsotericMaster>(R"({"update_time": 1,
        "4": {"esoteric_id": 4, "name": "n", "rank": 4, "chant": 10, "value": "100,2,5,1,1.0,"}})");
    EXPECT_EQ(EnemyBattleManager::getOpposingEsotericTurn(1), 3);
    EXPECT_EQ(EnemyBattleManager::getOpposingEsotericTurn(2), 4);
    EXPECT_EQ(EnemyBattleManager::getOpposingEsotericTurn(3), 5);
    EXPECT_EQ(EnemyBattleManager::getOpposingEsotericTurn(4), 5);
    EXPECT_EQ(EnemyBattleManager::getOpposingEsotericTurn(7), 0);

    Battle battle;
    battle.party = {member(1, BattleBase::kCharaTypeParty, 1000000, 10, 5000, 50)};
    battle.wave = {enemy(1, 1000000, 10, 5000, 40)};
    EnemyStatus commander = enemy(0, 1, 0, 0, 0);
    commander = EnemyStatus(500001, "", BattleBase::kCharaTypeOpposingCommander, 0,
                            static_cast<PHPDefine::EquipmentKindContent>(0), 1000, 0, 0, 0, 0, nullptr,
                            PHPDefine::kCharacterElementDark, 1, 0, PHPDefine::kCharacterKindHuman,
                            static_cast<PHPDefine::BattleEncountKind>(0), BattleBase::kChestTypeNone, 0,
                            static_cast<PHPDefine::CharaViewType>(-1), "", 1, 0);
    battle.wave.push_back(commander);
    BattleManagerBase::StatusMap statuses;
    for (CharacterStatus& one : battle.party) statuses[one.getCharaType()][one.getPositionId()] = &one;
    EnemyBattleManager::Wave enemies{{1, &battle.wave[0]}, {0, &battle.wave[1]}};
    EsotericStatus opposing(4, 10, 10, 10, SkillUtils::getInitSkillCorrectMap(), 0, 0, 0, 0);
    manager->init({enemies}, statuses, nullptr, static_cast<BattleBase::GimmickPattern>(0), 0,
                  PHPDefine::kCharacterElementNone, BattleBase::kStageEffectNone, BattleBase::kStageEffectNone, nullptr,
                  {}, {{BattleBase::kSideTypeEnemy, &opposing}}, {}, {}, 0, 0, 0.0f);
    manager->setBeginBattleData();
    ASSERT_TRUE(manager->isSetCharacterStatus(BattleBase::kCharaTypeOpposingCommander, 0));
    manager->setEsotericGauge(40);
    manager->setEsotericState(BattleBase::kEsotericStateCharge);
    choose(1, BattleBase::kActionTypeDisabled);
    std::vector<int> usedAt;
    for (int t = 0; t < 7; ++t) {
        const int battleTurn = manager->getBattleTurn();
        manager->setGimmickTypes({});
        turn();
        for (const OrderData* record : records()) {
            if (record->getActionCharaType() == BattleBase::kCharaTypeOpposingCommander) {
                EXPECT_EQ(record->getActionType(), BattleBase::kActionTypeEsoteric);
                usedAt.push_back(battleTurn);
            }
        }
        EXPECT_EQ(manager->getIsEsotericInvoke().count(BattleBase::kSideTypeEnemy) != 0, battleTurn == 5);
    }
    EXPECT_EQ(usedAt, std::vector<int>{5});
    EXPECT_NE(manager->getEsotericState(), BattleBase::kEsotericStateUsed) << "the player's esoteric is not spent";
    EXPECT_GT(manager->getEsotericGauge(), 0);
}

}  // namespace
