#include <gtest/gtest.h>

#include "BattleSceneBFixture.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/view/AttackButton.h"
#include "battle/view/EsotericButton.h"
#include "battle/view/EsotericCutInLWF.h"
#include "battle/view/SkillButton.h"
#include "battle/view/SkillGauge.h"
#include "battle/view/SkillInvokeLWF.h"
#include "data/master/CharacterSkillMaster.h"
#include "support/TouchInjector.h"

namespace {

using namespace battlescenetest;

// The battle's controls as a player reaches them: touches at their places on screen, through the
// engine's dispatch, never a call of the handler behind them.
class BattleTouchTest : public PhaseLogTest {
protected:
    // A fresh battle of quest 1002 waiting for the first member's command. With `charged` the
    // skill gauge is full and the esoteric ready before the first member is asked.
    BattleMainScene* atFirstInput(bool charged) {
        BattleMainScene* scene = battleOf(1002, "1:2,1:2");
        if (!scene) return nullptr;
        if (!stepUntilPhase("inputInit")) return nullptr;
        if (charged) {
            BattleManager* manager = BattleManager::getOrCreate();
            scene->addSkillGauge(manager->getSkillGauge().max);
            for (BattleManagerBase* holder : {static_cast<BattleManagerBase*>(EnemyBattleManager::getOrCreate()),
                                              static_cast<BattleManagerBase*>(manager)}) {
                holder->setEsotericGauge(BattleBase::kEsotericGaugeMax);
                holder->setEsotericState(BattleBase::kEsotericStateReady);
            }
        }
        if (!stepUntilPhase("inputStart")) return nullptr;
        frames.step();
        return scene;
    }
    // Every skill of the fixture charges for turns first; these tests want it at once.
    static void makeSkillsInstant() {
        ValueMap skills = fixtureTable("master/character_skill_master.json");
        for (auto& [id, row] : skills) {
            if (row.type() == engine::Value::Type::Map) row.asValueMap()["charge_speed"] = engine::Value(0);
        }
        load<CharacterSkillMaster>(skills);
    }
    void tap(const engine::Node* control) {
        touches.tapNode(control);
        frames.step();
    }
    // Every member still to be asked attacks, by taps on ATK, until the turn plays.
    bool attackWithTheRest(BattleMainScene* scene) {
        return frames.stepUntil(
            [&] {
                if (saw("actionInit")) return true;
                if (scene->getAttackButton()->getEnabled()) touches.tapNode(scene->getAttackButton());
                return false;
            },
            30 * 20);
    }
};

TEST_F(BattleTouchTest, ASkillChosenByTapResolvesAndPlays) {
    makeSkillsInstant();
    BattleMainScene* scene = atFirstInput(true);
    ASSERT_NE(scene, nullptr);
    BattleManager* manager = BattleManager::getOrCreate();
    const int asked = manager->getInputUniqueId();
    ASSERT_NE(asked, 0);
    ASSERT_TRUE(scene->getSkillButton()->getEnabled()) << "a full gauge lights SKILL";
    phases.clear();
    tap(scene->getSkillButton());
    EXPECT_EQ(manager->getActionType(BattleBase::kCharaTypeParty, asked), BattleBase::kActionTypeSkill);
    EXPECT_EQ(scene->getSkillGauge()->getReserves().size(), 1u) << "the skill's share of the gauge is reserved";
    EXPECT_TRUE(saw("inputInit")) << "the next member is asked";
    ASSERT_TRUE(attackWithTheRest(scene));
    EXPECT_TRUE(frames.stepUntil([&] { return scene->getSkillInvokeLWF()->isVisible(); }, 30 * 10))
        << "the skill's cut-in shows";
}

TEST_F(BattleTouchTest, TheEsotericChosenByTapResolvesAndPlays) {
    BattleMainScene* scene = atFirstInput(true);
    ASSERT_NE(scene, nullptr);
    BattleManager* manager = BattleManager::getOrCreate();
    ASSERT_TRUE(scene->getEsotericButton()->getEnabled());
    tap(scene->getEsotericButton());
    EXPECT_EQ(manager->getActionType(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId),
              BattleBase::kActionTypeEsoteric);
    EXPECT_EQ(manager->getEsotericState(), BattleBase::kEsotericStateChosen);
    EXPECT_FALSE(scene->getEsotericButton()->getEnabled()) << "chosen once";
    ASSERT_TRUE(attackWithTheRest(scene));
    EXPECT_TRUE(frames.stepUntil([&] { return scene->getEsotericCutInLWF()->isVisible(); }, 30 * 5))
        << "the esoteric's cut-in shows";
}

}  // namespace
