/*
 * Exercises BattleManager as the holder of a battle's state: who fights, in what order they act,
 * what they chose and how full the gauges are. Tests register combatants through the fixture and
 * then read back an order or a count. Orders are built on request from the registered statuses,
 * while the current order is stored and used up from the front. Gauge tests restart the battle
 * with known values first, since reservations are measured against the skill gauge.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "BattleTestCombatants.h"
#include "DataTestSupport.h"
#include "battle/rules/BattleManager.h"
#include "battle/rules/BattleManagerBase.h"

namespace {

using battletest::combatant;

class BattleManagerTest : public datatest::TableTest {
protected:
    // The tables are set up before the manager and taken down after it, so the manager exists only
    // while they are in place.
    void SetUp() override {
        TableTest::SetUp();
        BattleManager::createInstance();
        manager = BattleManager::_instance;
        manager->init();
    }
    void TearDown() override {
        BattleManager::destroyInstance();
        TableTest::TearDown();
    }

    // Tests often pass a temporary that dies at the end of the statement, so the address is good
    // just for the duration of this call.
    void add(const CharacterStatus& status) { manager->setCharacterStatus(status.getPositionId(), &status); }

    // (chara type, unique id) of each entry of a fresh order.
    std::vector<std::pair<int, int>> order(bool ownCommander, bool opposingCommander,
                                           const BattleManagerBase::SpeedBonus& bonus = {}) const {
        std::vector<std::pair<int, int>> entries;
        // The list owns its entries and is gone when this function returns, so the type and id are
        // copied out as plain numbers.
        const OwnedList<ActionOrder> built = manager->createActionOrder(ownCommander, opposingCommander, bonus);
        for (const ActionOrder* entry : built.view()) {
            entries.emplace_back(entry->getCharaType(), entry->getUniqueId());
        }
        return entries;
    }

    // A scene-side battle with the skill gauge at {max, current}.
    void startWithGauge(float max, float current) {
        // Feeds the registered statuses back in, so combatants added earlier stay in the battle.
        // Skill gauge reservations do not survive this restart, which lets one test run several
        // cases.
        manager->init(manager->getCharacterStatus(), {}, BattleValue<float>(max, current), nullptr, {}, true, 0, 1, 1,
                      {}, {}, 0, PHPDefine::kCharacterElementNone, BattleBase::kSituationTypeNone,
                      PHPDefine::kKeyCharacterBonusKindNone, 0);
    }

    BattleManager* manager = nullptr;
};

using Order = std::vector<std::pair<int, int>>;

TEST_F(BattleManagerTest, TheOrderIsFastestFirstThenByIdThenPartyBeforeEnemies) {
    add(combatant(2, BattleBase::kCharaTypeParty, 120));
    add(combatant(1, BattleBase::kCharaTypeParty, 120));
    add(combatant(1, BattleBase::kCharaTypeEnemy, 120));
    add(combatant(3, BattleBase::kCharaTypeEnemy, 200));
    // Enemy 3 leads with 200. The other three tie at 120, so id 1 comes before id 2, and within id
    // 1 the party (type 3) comes before the enemy (type 4).
    EXPECT_EQ(order(false, false), (Order{{4, 3}, {3, 1}, {4, 1}, {3, 2}}));

    // A speed bonus counts for the standing only.
    EXPECT_EQ(order(false, false, {{BattleBase::kCharaTypeParty, {{2, 100.0f}}}}),
              (Order{{3, 2}, {4, 3}, {3, 1}, {4, 1}}));
}

TEST_F(BattleManagerTest, TheFallenComeLastWhateverTheirSpeed) {
    add(combatant(1, BattleBase::kCharaTypeParty, 10));
    CharacterStatus fallen = combatant(2, BattleBase::kCharaTypeEnemy, 900);
    // Marked as fallen before it is registered, so the manager sees the status already down.
    fallen.setDie(3);
    add(fallen);
    add(combatant(3, BattleBase::kCharaTypeEnemy, 50));
    // Even 900 + 1000 = 1900 does not lift the fallen enemy above the party member at speed 10, so
    // being down is weighed before speed.
    EXPECT_EQ(order(false, false, {{BattleBase::kCharaTypeEnemy, {{2, 1000.0f}}}}), (Order{{4, 3}, {3, 1}, {4, 2}}));
}

TEST_F(BattleManagerTest, TheFriendIsAlwaysInCommandersOnlyWhenFlagged) {
    add(combatant(1, BattleBase::kCharaTypeParty, 50));
    // The speeds fall from 50 to 20 in steps of 10, so each newcomer has one possible place. The
    // friend, type 5, appears without a flag of its own.
    add(combatant(0, BattleBase::kCharaTypeOwnCommander, 40));
    add(combatant(0, BattleBase::kCharaTypeOpposingCommander, 30));
    add(combatant(0, BattleBase::kCharaTypeFriend, 20));
    EXPECT_EQ(order(false, false), (Order{{3, 1}, {5, 0}}));
    EXPECT_EQ(order(true, false), (Order{{3, 1}, {1, 0}, {5, 0}}));
    EXPECT_EQ(order(true, true), (Order{{3, 1}, {1, 0}, {2, 0}, {5, 0}}));
}

TEST_F(BattleManagerTest, CountsByBaseTypeAndFallen) {
    add(combatant(1, BattleBase::kCharaTypeParty, 50));
    CharacterStatus fallen = combatant(2, BattleBase::kCharaTypeParty, 50);
    fallen.setDie(2);
    add(fallen);
    add(combatant(1, BattleBase::kCharaTypeEnemy, 50));
    EXPECT_EQ(manager->getCharacterNumByCharaBaseType(BattleBase::kCharaBaseTypeCommander), 0);
    // The fallen member still counts here: two in the party and one enemy make 3.
    EXPECT_EQ(manager->getCharacterNumByCharaBaseType(BattleBase::kCharaBaseTypeCharacter), 3);
    EXPECT_EQ(manager->getCharacterNumByCharaBaseType(BattleBase::kCharaBaseTypeNone), 0);
    EXPECT_EQ(manager->getDownCharacterNumByCharaType(BattleBase::kCharaTypeParty), 1);
    EXPECT_EQ(manager->getDownCharacterNumByCharaType(BattleBase::kCharaTypeFriend), 0);
    // A fallen member and an id that was never added both count as not existing.
    EXPECT_FALSE(manager->isCharacterExist(BattleBase::kCharaTypeParty, 2));
    EXPECT_FALSE(manager->isCharacterExist(BattleBase::kCharaTypeParty, 9));
}

TEST_F(BattleManagerTest, GaugesAndLimitsStayInTheirBounds) {
    manager->setEsotericGauge(90);
    manager->addEsotericGauge(30);
    // 90 + 30 = 120 is cut to 100, and 100 - 130 stops at 0.
    EXPECT_EQ(manager->getEsotericGauge(), 100);
    manager->subEsotericGauge(130);
    EXPECT_EQ(manager->getEsotericGauge(), 0);

    startWithGauge(100.0f, 40.0f);
    manager->subSkillGauge(BattleBase::kSideTypeEnemy, 50.0f);
    EXPECT_EQ(manager->getSkillGauge(), BattleValue<float>(100.0f, 40.0f)) << "side 2 has no skill gauge";
    manager->addSkillGauge(BattleBase::kSideTypePlayer, 80.0f);
    // 40 + 80 = 120 is cut to the maximum of 100 given at the start.
    EXPECT_EQ(manager->getSkillGauge().current, 100.0f);
    manager->subSkillGauge(BattleBase::kSideTypePlayer, 150.0f);
    EXPECT_EQ(manager->getSkillGauge().current, 0.0f);

    manager->setQuestLimit(0);
    // A limit of 0 means no turn limit, which the turn getter reports as -1 and the value getter
    // as 0.
    EXPECT_EQ(manager->getLimitTurn(), -1);
    EXPECT_EQ(manager->getQuestLimitValue(), 0);
    manager->setQuestLimit(12);
    EXPECT_EQ(manager->getLimitTurnMax(), 12);
    EXPECT_EQ(manager->getQuestLimitValue(), 12);
}

TEST_F(BattleManagerTest, ReservationsSpendTheGaugeOnlyOnPaper) {
    startWithGauge(100.0f, 50.0f);
    manager->addReserveSkillGauge(30.0f);
    manager->addReserveSkillGauge(30.0f);
    EXPECT_EQ(manager->getSkillGaugeReserve(), (std::vector<float>{30.0f})) << "30 does not fit into the 20 left";

    // Reserved while the gauge was fuller: 50 - 30 = 20, then 20 - 30 floors at 0.
    startWithGauge(100.0f, 100.0f);
    manager->addReserveSkillGauge(30.0f);
    manager->addReserveSkillGauge(30.0f);
    // Both reservations fitted into 100, but the gauge then falls to 50 with 60 reserved. The free
    // amount is reported as 0 rather than -10.
    manager->subSkillGauge(BattleBase::kSideTypePlayer, 50.0f);
    EXPECT_EQ(manager->getSkillGaugeExcludeReserveData(), 0.0f);
    manager->addReserveSkillGauge(1.0f);
    EXPECT_EQ(manager->getSkillGaugeReserve(), (std::vector<float>{30.0f, 30.0f})) << "nothing is left for 1";
    EXPECT_EQ(manager->getSkillGauge().current, 50.0f) << "reserving spends nothing";

    startWithGauge(100.0f, 80.0f);
    // The costs add up to exactly 80, so a reservation that uses up the last of the gauge is still
    // accepted.
    for (float cost : {30.0f, 20.0f, 30.0f}) manager->addReserveSkillGauge(cost);
    // Takes out one matching entry, the earliest, so the later 30 stays behind the 20. A cost that
    // was not reserved, like the 25 below, changes nothing.
    manager->eraseReserveSkillGauge(30.0f);
    EXPECT_EQ(manager->getSkillGaugeReserve(), (std::vector<float>{20.0f, 30.0f}));
    manager->eraseReserveSkillGauge(25.0f);
    EXPECT_EQ(manager->getSkillGaugeReserve().size(), 2u);
}

TEST_F(BattleManagerTest, TheCurrentOrderAndTheChoices) {
    add(combatant(1, BattleBase::kCharaTypeParty, 50));
    add(combatant(2, BattleBase::kCharaTypeParty, 70));
    add(combatant(1, BattleBase::kCharaTypeEnemy, 90));
    // The list owns the entries and setData receives a view of them, so it is kept in a local that
    // lasts to the end of the test.
    const OwnedList<ActionOrder> built = manager->createActionOrder(false, false, {});
    manager->setData(manager->getCharacterStatus(), built.view());
    // Pairs of member id and place in the whole order. The enemy at speed 90 holds place 0, so the
    // party starts at 1.
    EXPECT_EQ(manager->getPartyOrderIndex(), (std::vector<std::pair<int, int>>{{2, 1}, {1, 2}}));

    EXPECT_EQ(manager->getActionType(BattleBase::kCharaTypeEnemy, 1), BattleBase::kActionTypeNone);
    // The first in line has not chosen yet, so there is no action data to return; callers have to
    // expect null here.
    EXPECT_EQ(manager->getActionDataByCurrentFirstData(), nullptr);
    manager->setActionData(BattleBase::kCharaTypeEnemy, 1, BattleBase::kActionTypeAttack, 2);
    ASSERT_NE(manager->getActionDataByCurrentFirstData(), nullptr);
    EXPECT_EQ(manager->getActionDataByCurrentFirstData()->getTargetUniqueId(), 2);
    EXPECT_EQ(manager->getCharacterStatusByCurrentFirstData()->getCharacterId(), 101u);

    // Enemy 1 has acted and leaves the front, which makes party member 2 the current one and
    // leaves two entries.
    manager->dropActionOrderCurrentDataFirstData();
    EXPECT_EQ(manager->getCharacterStatusByCurrentFirstData()->getPositionId(), 2);
    const std::vector<ActionOrderSpriteData> icons = manager->getActionOrderSpriteData();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[1].getCharacterId(), 101);
    // The enemy with id 1 also had character id 101, so the side is what proves that this icon
    // belongs to the party member.
    EXPECT_EQ(icons[1].getSideType(), BattleBase::kSideTypePlayer);

    // The place comes from a freshly built order, so the enemy dropped above still counts. An
    // unknown id gives 0, the same as the leader. Party member 1 is third at index 2, and with a
    // bonus of 45 it reaches 95, passes the enemy at 90 and moves to 0.
    EXPECT_EQ(manager->getCharacterActionOrderIndex(BattleBase::kCharaTypeParty, 9, false, false, {}), 0);
    EXPECT_EQ(manager->getCharacterActionOrderIndex(BattleBase::kCharaTypeEnemy, 1, false, false, {}), 0);
    EXPECT_EQ(manager->getCharacterActionOrderIndex(BattleBase::kCharaTypeParty, 1, false, false, {}), 2);
    EXPECT_EQ(manager->getCharacterActionOrderIndex(BattleBase::kCharaTypeParty, 1, false, false,
                                                    {{BattleBase::kCharaTypeParty, {{1, 45.0f}}}}),
              0);
}

TEST_F(BattleManagerTest, ClearingATargetForgetsTheChoicesAimingAtIt) {
    // Arguments are the one choosing and the target. Choosers 1 and 0 both aim at 3 and lose their
    // entries, while 2 keeps its aim at 4.
    manager->setTargetUniqueId(1, 3);
    manager->setTargetUniqueId(2, 4);
    manager->setTargetUniqueId(0, 3);
    manager->clearSkillTargetUniqueId(3);
    EXPECT_EQ(manager->getTargetUniqueId(), (std::map<int, int>{{2, 4}}));
}

TEST_F(BattleManagerTest, TheOwnEsotericGivesTheCommanderItsAttack) {
    // The commander is registered before the esoteric is set, so there is a status to receive the
    // attack value.
    add(combatant(0, BattleBase::kCharaTypeOwnCommander, 10));
    EXPECT_EQ(manager->getEsotericState(), BattleBase::kEsotericStateNone);
    const EsotericStatus esoteric;
    // The second argument is null, so a single esoteric status is on record afterwards.
    manager->setEsotericStatus(&esoteric, nullptr);
    EXPECT_EQ(manager->getEsotericState(), BattleBase::kEsotericStateCharge);
    const CharacterStatus* commander =
        manager->getCharacterStatus(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId);
    EXPECT_EQ(commander->getBaseAttack(), esoteric.getAttack());
    EXPECT_EQ(manager->getEsotericStatus().size(), 1u);
    EXPECT_FALSE(manager->isEsotericButtonEnabled());
    // While the state is still Charge the button is off. The test fills the gauge and sets the
    // Ready state before expecting it to be on.
    manager->setEsotericGauge(100);
    manager->setEsotericState(BattleBase::kEsotericStateReady);
    EXPECT_TRUE(manager->isEsotericButtonEnabled());
}

}  // namespace
