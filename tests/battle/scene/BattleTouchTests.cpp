#include <gtest/gtest.h>

#include "BattleSceneBFixture.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/view/AttackButton.h"
#include "battle/view/AutoButton.h"
#include "battle/view/Character.h"
#include "battle/view/EsotericButton.h"
#include "battle/view/EsotericCutInLWF.h"
#include "battle/view/EsotericDetailNode.h"
#include "battle/view/MenuButton.h"
#include "battle/view/PopupBattleMenu.h"
#include "battle/view/PopupBattleStatus.h"
#include "battle/view/SkillButton.h"
#include "battle/view/SkillDetailNode.h"
#include "battle/view/SkillGauge.h"
#include "battle/view/SkillInvokeLWF.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/user/UserQuestEntry.h"
#include "support/ApiSteps.h"
#include "support/RenderShots.h"
#include "support/TouchInjector.h"
#include "tutorial/TutorialService.h"

namespace {

using namespace battlescenetest;

// The battle's controls as a player reaches them: touches at their places on screen, through the
// engine's dispatch, never a call of the handler behind them.
class BattleTouchTest : public PhaseLogTest {
protected:
    // A fresh battle of quest 1002 waiting for the first member's command.
    BattleMainScene* atFirstInput(bool charged) { return battle_ = toFirstInput(1002, "1:2,1:2", charged); }
    engine::Vec2 placeOf(Character* node) const { return placeOnScreen(battle_, node); }
    // Every skill of the fixture charges for turns first; these tests want it at once.
    static void makeSkillsInstant() {
        ValueMap skills = fixtureTable("master/character_skill_master.json");
        for (auto& [id, row] : skills) {
            if (row.type() == engine::Value::Type::Map) row.asValueMap()["charge_speed"] = engine::Value(0);
        }
        load<CharacterSkillMaster>(skills);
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
    BattleMainScene* battle_ = nullptr;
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
    support::RenderShots shots;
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
    frames.stepSeconds(0.4f);
    shots.shoot(frames, "battle", "esoteric-cut-in-by-tap");
}

TEST_F(BattleTouchTest, HoldingACommandButtonShowsItsPanelUntilTheFingerLifts) {
    support::RenderShots shots;
    BattleMainScene* scene = atFirstInput(true);
    ASSERT_NE(scene, nullptr);
    BattleManager* manager = BattleManager::getOrCreate();
    const int asked = manager->getInputUniqueId();
    struct Case {
        const char* name;
        engine::Node* button;
        engine::Node* panel;
    };
    ASSERT_NE(scene->getEsotericDetailNode(), nullptr) << "the fixture player has an esoteric";
    const Case cases[] = {{"SKILL", scene->getSkillButton(), scene->getSkillDetailNode()},
                          {"esoteric", scene->getEsotericButton(), scene->getEsotericDetailNode()}};
    for (const Case& c : cases) {
        const engine::Vec2 at = support::TouchInjector::centreOnScreen(c.button);
        touches.press(at);
        frames.stepSeconds(1.0f);
        EXPECT_FALSE(c.panel->isVisible()) << c.name << ": still a tap to be";
        frames.stepSeconds(0.6f);
        EXPECT_TRUE(c.panel->isVisible()) << c.name << ": the hold shows the panel";
        if (c.panel == scene->getSkillDetailNode()) shots.shoot(frames, "battle", "skill-panel-held");
        touches.release();
        frames.stepSeconds(0.3f);
        EXPECT_FALSE(c.panel->isVisible()) << c.name << ": letting go hides it";
    }
    EXPECT_FALSE(manager->checkSetActionData(BattleBase::kCharaTypeParty, asked)) << "reading chose nothing";
    EXPECT_NE(manager->getEsotericState(), BattleBase::kEsotericStateChosen);
    EXPECT_EQ(manager->getInputUniqueId(), asked);
}

TEST_F(BattleTouchTest, ATapOnAnEnemyTargetsItAndASecondTapLetsItGo) {
    BattleMainScene* scene = atFirstInput(false);
    ASSERT_NE(scene, nullptr);
    BattleManager* manager = BattleManager::getOrCreate();
    const int asked = manager->getInputUniqueId();
    Character* enemy = scene->getCharacter(BattleBase::kCharaTypeEnemy, 2);
    ASSERT_NE(enemy, nullptr);
    touches.tap(placeOf(enemy));  // the node itself has no size: the tap goes where its movie is
    frames.step();
    EXPECT_EQ(manager->getTargetUniqueId().at(asked), 2);
    EXPECT_TRUE(enemy->getTargetSprite()->isVisible());
    frames.stepSeconds(0.6f);  // not a double tap
    touches.tap(placeOf(enemy));
    frames.step();
    EXPECT_EQ(manager->getTargetUniqueId().at(asked), 0);
    EXPECT_FALSE(enemy->getTargetSprite()->isVisible());

    // While the turn plays, a tap on an enemy chooses nothing.
    ASSERT_TRUE(attackWithTheRest(scene));
    frames.step();
    ASSERT_EQ(scene->getInputState(), BattleMainScene::kInputStateAction);
    frames.stepSeconds(0.6f);
    touches.tap(placeOf(enemy));
    frames.step();
    EXPECT_EQ(manager->getTargetUniqueId().at(asked), 0) << "only while the input waits";
}

TEST_F(BattleTouchTest, ACombatantHeldForASecondShowsItsStatusFromTheFirstFrameOn) {
    support::RenderShots shots;
    BattleMainScene* scene = battle_ = battleOf(1002, "1:2,1:2");
    ASSERT_NE(scene, nullptr);
    // Before any input: the party stands in place once the HUD is in.
    ASSERT_TRUE(stepUntilPhase("beginThemaSkill"));
    Character* member = scene->getCharacter(BattleBase::kCharaTypeParty, 1);
    ASSERT_NE(member, nullptr);
    PopupBattleStatus* popup = scene->getStatusPopup();
    ASSERT_NE(popup, nullptr);
    touches.press(placeOf(member));
    frames.stepSeconds(0.8f);
    EXPECT_FALSE(popup->isOpen()) << "not yet at 0.8 s";
    frames.stepSeconds(0.3f);
    EXPECT_TRUE(popup->isOpen());
    touches.release();
    EXPECT_EQ(popup->getShownType(), BattleBase::kCharaTypeParty);
    EXPECT_EQ(popup->getShownId(), 1);
    ASSERT_TRUE(popup->getSelectFrame()->isVisible());
    EXPECT_FLOAT_EQ(popup->getSelectFrame()->position().x, member->position().x) << "the frame marks the member";
    frames.stepSeconds(0.6f);
    shots.shoot(frames, "battle", "status-popup-held");
}

// Flicks on the open status popup browse the combatants: a flick to the right goes to the next
// lower id, a flick to the left to the next higher one; past the end of a side the browsing goes
// over to the other side.
TEST_F(BattleTouchTest, EachFlickOfTheStatusPopupLandsOnItsNeighbour) {
    BattleMainScene* scene = atFirstInput(false);
    ASSERT_NE(scene, nullptr);
    using T = BattleBase::CharaType;
    const T party = BattleBase::kCharaTypeParty;
    const T enemy = BattleBase::kCharaTypeEnemy;
    struct Case {
        const char* what;
        T fromType;
        int fromId;
        bool right;  // else left
        std::vector<std::pair<T, int>> hidden;
        T toType;
        int toId;
    };
    const Case cases[] = {
        {"right: the next lower id", party, 2, true, {}, party, 1},
        {"right past the first: the other side's highest shown", party, 1, true, {{enemy, 2}}, enemy, 1},
        {"right with nobody shown there: the other side's next lower id", party, 2, true,
         {{party, 1}, {enemy, 1}, {enemy, 2}}, enemy, 1},
        {"left: the next higher id", enemy, 1, false, {}, enemy, 2},
        {"left past the last: the other side's lowest, shown or not", enemy, 2, false, {{party, 1}}, party, 1},
    };
    PopupBattleStatus* popup = scene->getStatusPopup();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        for (const auto& [type, id] : c.hidden) scene->getCharacter(type, id)->setVisible(false);
        hold(placeOf(scene->getCharacter(c.fromType, c.fromId)), 1.1f);
        ASSERT_TRUE(popup->isOpen()) << c.what;
        ASSERT_EQ(popup->getShownId(), c.fromId) << c.what;
        frames.stepSeconds(0.6f);
        const engine::Vec2 middle(284, 160);
        touches.drag(middle, middle + engine::Vec2(c.right ? 150.0f : -150.0f, 0));
        frames.step();
        EXPECT_EQ(popup->getShownType(), c.toType) << c.what;
        EXPECT_EQ(popup->getShownId(), c.toId) << c.what;
        for (const auto& [type, id] : c.hidden) scene->getCharacter(type, id)->setVisible(true);
        touches.tapNode(popup->searchChild(PopupBattleStatus::kCloseButton));
        frames.stepSeconds(0.6f);
        ASSERT_FALSE(popup->isOpen()) << c.what;
    }
}

TEST_F(BattleTouchTest, MenuAndAutoAnswerTheirTaps) {
    BattleMainScene* scene = atFirstInput(false);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->getMenuButton()->getEnabled());
    tap(scene->getMenuButton());
    EXPECT_TRUE(scene->getMenuPopup()->isOpen());
    EXPECT_EQ(scene->getBackKeyType(), BattleMainScene::kBackKeyCloseMenu);
    frames.stepSeconds(0.6f);
    touches.tapNode(scene->getMenuPopup()->searchChild(PopupBattleMenu::kCloseButton));
    frames.stepSeconds(0.6f);
    EXPECT_FALSE(scene->getMenuPopup()->isOpen());

    // AUTO speeds the battle up and, with the party waiting, chooses their commands at once.
    EXPECT_FLOAT_EQ(scene->getPlaySpeed(), BattleBase::kPlaySpeedDefault);
    phases.clear();
    tap(scene->getAutoButton());
    EXPECT_TRUE(BattleManager::getOrCreate()->getIsAuto());
    EXPECT_FLOAT_EQ(scene->getPlaySpeed(), BattleBase::kPlaySpeedAuto);
    EXPECT_EQ(scene->createFrameRate(), 90);
    EXPECT_TRUE(stepUntilPhase("actionInit", 5));
    tap(scene->getAutoButton());
    EXPECT_FALSE(BattleManager::getOrCreate()->getIsAuto());
    EXPECT_FLOAT_EQ(scene->getPlaySpeed(), BattleBase::kPlaySpeedDefault);
}

// Gimmick 6 calls the friend onto the field for its skill after the actor's own action: the
// friend stands at the centre and stays in sight until its skill has played.
TEST_F(BattleTouchTest, GimmickSixsFriendIsInSightForItsSkill) {
    StoryManager::getOrCreate()->setSelectedCharacterData(UserCharacterValueEx(
        ValueMap{{"u_id", Value(501)}, {"character_id", Value(1)}, {"lv", Value(30)}, {"total_hp", Value(500)},
                 {"total_attack", Value(200)}, {"total_defense", Value(50)}, {"total_speed", Value(5)},
                 {"skill_lv", Value(1)}}));
    makeSkillsInstant();
    BattleMainScene* scene = atFirstInput(false);
    ASSERT_NE(scene, nullptr);
    Character* support = scene->getFriendCharacter();
    ASSERT_NE(support, nullptr);
    EXPECT_FALSE(support->isVisible());
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    rules->setGimmickTypes(BattleManagerBase::GimmickTypes(rules->getGimmickTypes().size(),
                                                           PHPDefine::kBattleGimmickTypeFriend2));
    ASSERT_TRUE(attackWithTheRest(scene));
    ASSERT_TRUE(stepUntilPhase("actionFriendSkillStart"));
    EXPECT_TRUE(support->isVisible()) << "the gimmick brought it on";
    ASSERT_TRUE(frames.stepUntil([&] { return scene->getSkillInvokeLWF()->isVisible(); }, 30 * 5));
    EXPECT_TRUE(support->isVisible()) << "its skill's cut-in plays with the friend on the field";
}

// The first battle of the game is a lesson: its guide darkens the screen but for the control it
// names and waits for the tap there. A new player, doing only what the guide shows and otherwise
// attacking (or using the skill when SKILL lights), and reading the conversations between the
// waves, wins it by taps alone, the skill step too.
class BattleTutorialTouchTest : public PhaseLogTestOf<BattleSceneServerTest> {};

TEST_F(BattleTutorialTouchTest, TheFirstTutorialBattleIsWonByTapsAlone) {
    setTutorialStep(3);
    // The lesson's quest as the server enters it.
    bool entered = false;
    ASSERT_TRUE(UserQuestEntry::getOrCreate()->battleEntryRequest(1001, 0, 0, [&entered] { entered = true; }));
    ASSERT_TRUE(waitFor([&entered] { return entered; }));
    const std::string enemies = UserQuestEntry::getOrCreate()->getValue()->enemy_data();
    BattleMainScene* scene = battleOf(1001, enemies);
    ASSERT_NE(scene, nullptr);
    engine::Scene* battleScene = engine::Director::shared().runningScene();
    TutorialService* guide = TutorialService::getInstance();
    const engine::Vec2 anywhere(284, 200);
    int blockedFrames = 0;
    int frame = 0;
    bool stuck = false;
    const bool won = support::ApiSteps::stepUntil(
        frames,
        [&] {
            if (saw("resultStageClear")) return true;
            ++frame;
            if (engine::Director::shared().runningScene() != battleScene) {
                if (frame % 10 == 0) touches.tap(anywhere);  // reads the conversation between the waves
                return false;
            }
            engine::Layer* layer = guide->tutorialLayer();
            const bool guiding = guide->isActive() && layer && layer->parent();
            const bool asking = scene->getInputState() == BattleMainScene::kInputStateWait &&
                                scene->getSceneState() == nullptr;
            if (guiding && guide->isWaitingForMessageTap()) {
                touches.tap(anywhere);  // reads the guide's message
            } else if (guiding && guide->isTouchWait()) {
                const engine::Rect hole = guide->touchRect();
                if (frame % 10 == 0) touches.tap({hole.midX(), hole.midY()});
            } else if (guiding) {
                // The guide waits for something it lets no tap reach, while the party waits too.
                blockedFrames = asking && !guide->isTimedWait() ? blockedFrames + 1 : 0;
                stuck = blockedFrames > 90;
                return stuck;
            } else if (asking && frame % 10 == 0) {
                if (scene->getSkillButton()->getEnabled()) {
                    touches.tapNode(scene->getSkillButton());
                } else if (scene->getAttackButton()->getEnabled()) {
                    touches.tapNode(scene->getAttackButton());
                }
            }
            return false;
        },
        30 * 60 * 4);
    EXPECT_FALSE(stuck) << "the guide waited at lesson step " << scene->getTutorialProcessor().getStep();
    EXPECT_TRUE(won) << "lesson step " << scene->getTutorialProcessor().getStep() << ", last phase "
                     << (phases.empty() ? "" : phases.back());
    EXPECT_GE(scene->getTutorialProcessor().getStep(), 6) << "the lesson's skill step was taken";
}

}  // namespace
