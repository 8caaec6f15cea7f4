/*
 * Runs the battle rules with known random results, so that a test can work out damage by hand. A
 * test places combatants in the manager, scripts the battle stream as values with their bounds,
 * then calls strike() for one hit loop or attack() for an ordinary attack, and reads the struct it
 * gets back. The script has to be set before the call that draws from it. The manager is a
 * singleton that lives from SetUp to TearDown, so pointers taken from it are good only within one
 * test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "battle/rules/EnemyBattleManager.h"
#include "engine/RandomSource.h"

namespace battletest {

// One draw as its result: the value and the bounds it is drawn in.
struct Draw {
    int64_t value;
    int64_t low;
    int64_t high;
};
inline Draw spread(int percent) { return {percent, -5, 5}; }
inline Draw percentRoll(int value) { return {value, 0, 99}; }
// Spans a hundred values like percentRoll, but from 1 instead of 0. The bounds go into outputFor()
// with the value, so use the helper whose range the rule itself draws from.
inline Draw hundredRoll(int value) { return {value, 1, 100}; }
inline Draw perMilleRoll(int value) { return {value, 0, 999}; }

// A combatant with the stats a formula needs; no skill, element level 1 unless given.
inline CharacterStatus fighter(int uniqueId, BattleBase::CharaType charaType, int hp, int attack, int defense,
                               PHPDefine::CharacterElement element = PHPDefine::kCharacterElementNone,
                               const EquipmentStatus* equipment = nullptr, int critical = 0, int attackPriority = 0,
                               PHPDefine::CharacterKind kind = PHPDefine::kCharacterKindHuman, int elementLevel = 1) {
    // The number given sets three things at once: 3 makes character id 103, the name "f3" and
    // unique id 3.
    return CharacterStatus(static_cast<unsigned>(100 + uniqueId), "f" + std::to_string(uniqueId), charaType, 0,
                           static_cast<PHPDefine::EquipmentKindContent>(2), hp, attack, defense, critical, 10, 1,
                           nullptr, element, elementLevel, {}, attackPriority, kind, 0, uniqueId, equipment);
}

// The rules' manager over combatants placed by hand, with the battle stream scripted by results.
class FormulaTest : public datatest::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        EnemyBattleManager::createInstance();
        manager = EnemyBattleManager::_instance;
    }
    void TearDown() override {
        EnemyBattleManager::destroyInstance();
        TableTest::TearDown();
    }

    static engine::RandomSource& random() { return engine::RandomSource::shared(); }
    static void script(const std::vector<Draw>& draws) {
        std::vector<uint32_t> outputs;
        // One raw output per draw, kept in list order: the list must follow the order in which the
        // rule draws.
        for (const Draw& draw : draws) outputs.push_back(engine::RandomSource::outputFor(draw.value, draw.low, draw.high));
        random().script(outputs, BattleBase::kRandomStream);
    }
    static uint64_t draws() { return random().drawCount(BattleBase::kRandomStream); }
    // Every scripted draw was taken, and no more than those.
    static void expectScriptUsed(uint64_t before, size_t count) {
        // Both checks are needed. With three draws scripted, a rule that takes two leaves one
        // over, while a rule that takes four leaves none and shows only in the count.
        EXPECT_EQ(random().scriptedRemaining(BattleBase::kRandomStream), 0u);
        EXPECT_EQ(draws() - before, count);
    }

    // Stores a copy and answers the manager's own record.
    CharacterStatus* place(const CharacterStatus& status) {
        manager->setCharacterStatus(status.getPositionId(), &status);
        return manager->getCharacterStatus(status.getCharaType(), status.getPositionId());
    }

    // One hit loop and what it left.
    struct Strike {
        EnemyBattleManager::ResultMap results;
        int dealt = 0;
        int esotericGain = 0;
        float skillGaugeGain = 0.0f;
        bool killed = false;
        std::vector<HitData*> hits(BattleBase::CharaType charaType, int uniqueId) const {
            // A target without a result gives an empty list, so a test can check for no hits
            // without a null test.
            const ActionResultData* result = results.find(charaType, uniqueId);
            return result ? result->getHitData() : std::vector<HitData*>();
        }
    };
    Strike strike(CharacterStatus* attacker, BattleBase::CharaType targetType, int targetId, int hitCount,
                  float multiplier, bool isSkill = false, EnemyBattleManager::GaugeGains gains = {0.0f, 0.0f},
                  int extraDefense = 0, int esotericGain = 0) {
        Strike out;
        // Passed in by the same field that is read afterwards, so the starting gain must be in
        // place before the call.
        out.esotericGain = esotericGain;
        out.dealt = manager->new_damageFunc(out.results, attacker, targetType, targetId, hitCount, multiplier, isSkill,
                                            gains, extraDefense, out.esotericGain, out.skillGaugeGain, out.killed);
        return out;
    }
    // One ordinary attack of a target count and damage percent, and what it left.
    struct Attack {
        EnemyBattleManager::ResultMap results;
        ActionResultData actorResult;
        std::set<int> targets;
        int firstTarget = 0;
        BattleBase::AttackType attackType = BattleBase::kAttackType0;
        int esotericGain = 0;
        float skillGaugeGain = 0.0f;
    };
    Attack attack(CharacterStatus* actor, int preferredTarget, int targetCount, int hitCount, int damagePercent,
                  BattleBase::AttackType attackType = BattleBase::kAttackType0) {
        Attack out;
        // The manager is handed this field itself, so it is set first and later shows the type as
        // the call left it.
        out.attackType = attackType;
        out.results = manager->getActionResultByAttack(out.actorResult, actor->getPositionId(), actor, actions,
                                                       preferredTarget, out.targets, out.firstTarget, targetCount,
                                                       hitCount, 0, out.attackType, out.esotericGain,
                                                       out.skillGaugeGain, damagePercent);
        return out;
    }

    EnemyBattleManager* manager = nullptr;
    // Handed to the manager by attack(); empty unless a test fills it first.
    EnemyBattleManager::ActionMap actions;
};

}  // namespace battletest
