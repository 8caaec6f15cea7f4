/*
 * Checks the start of a turn, the timed situation button and the choice of commands, partly by
 * calling single phases and partly by letting the scene run. A null scene state parks the scene:
 * tests set it to call one phase by hand, and phases that wait for an animation or a tap leave it
 * so. The fixture records the phases passed in a shared list, which a test clears when only later
 * ones count. EnemyBattleManager keeps the rules' side of the battle and BattleManager the side
 * that the view and the input read, so some tests prepare both. Random rolls are scripted wherever
 * a result depends on them.
 */
#include <gtest/gtest.h>

#include "BattleSceneBFixture.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/rules/SkillData.h"
#include "battle/view/ActionButtonLWF.h"
#include "battle/view/ActionOrderNode.h"
#include "battle/view/Character.h"
#include "battle/view/LimitLabel.h"
#include "battle/view/LimitNumber.h"
#include "engine/ProgressBar.h"
#include "ui/LabelEx.h"
#include "battle/view/SkillGauge.h"
#include "battle/view/AutoButton.h"
#include "battle/view/EsotericButton.h"
#include "battle/view/SkillButton.h"
#include "battle/view/TurnCountLWF.h"
#include "core/SwitchScene.h"
#include "data/master/CharacterSkillMaster.h"
#include "data/master/SkillUtils.h"
#include "lwf/Movie.h"
#include "support/RenderShots.h"
#include "support/TouchInjector.h"

namespace {

using namespace battlescenetest;
using engine::Value;
using engine::ValueMap;

class BattleTurnTest : public PhaseLogTest {
protected:
    // A battle of quest 1002 resting before its first turn, its order copied for the input.
    BattleMainScene* battle() {
        BattleMainScene* scene = battleOf(1002, "1:2,1:2");
        if (!scene) return nullptr;
        // Stops the phases from running on, so a test decides which one comes next and frames can
        // be stepped without starting a turn.
        scene->setSceneState(nullptr);
        BattleManager::getOrCreate()->setActionOrderCurrentData();
        return scene;
    }
    // Returns the current frames of the tens and ones movies, in that order. A movie that is not
    // found gives -1, which matches no expected digit.
    static std::vector<int> turnDigits(BattleMainScene* scene) {
        std::vector<int> out;
        for (const char* movie : {TurnCountLWF::kTensMovie, TurnCountLWF::kOnesMovie}) {
            lwf::Movie* found = scene->getTurnCountLWF()->searchMovie(movie);
            out.push_back(found ? found->currentFrame() : -1);
        }
        return out;
    }
};

// ---- turn start

TEST_F(BattleTurnTest, TheTurnNumberShowsTheNextTurnUpTo99) {
    BattleMainScene* scene = battle();
    ASSERT_NE(scene, nullptr);
    struct Case {
        int turnCount;
        std::vector<int> digits;  // tens and ones frames: digit d at frame d + 1, 11 blank
    };
    // The number shown is the turn count plus one, held at 99. Count 0 shows turn 1: a blank tens
    // digit (frame 11) and digit 1 at frame 2. Count 98 shows 99, both digits at frame 10, and 99
    // and 140 show the same.
    for (const Case& c : {Case{0, {11, 2}}, Case{98, {10, 10}}, Case{99, {10, 10}}, Case{140, {10, 10}}}) {
        BattleManager::getOrCreate()->setTurnCount(c.turnCount);
        scene->turnStartTurnCount();
        EXPECT_EQ(turnDigits(scene), c.digits) << c.turnCount;
        EXPECT_EQ(scene->getSceneState(), nullptr) << "the animation's end moves on";
    }
    // Only the last case's animation is played to its end; its finish has to set the next state
    // without help from the test.
    ASSERT_TRUE(frames.stepUntil([&] { return scene->getSceneState() != nullptr || saw("turnStartRefleshView"); }));
}

TEST_F(BattleTurnTest, TheLimitCountersOnlyShowForALimitAndATurnWithinTheChallenge) {
    BattleMainScene* scene = battle();
    ASSERT_NE(scene, nullptr);
    BattleManager* manager = BattleManager::getOrCreate();
    Character* commander = scene->getCharacter(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId);
    ASSERT_NE(commander, nullptr);
    ASSERT_NE(commander->getLimitNumber(), nullptr);
    struct Case {
        int limitTurn, limitMax, speedMax, battleTurn;
        bool limitShown;
        const char* speedText;  // "" when the speed counter is left alone
    };
    // The commander's counter shows at its possess pose, which then stays: the cases without it come first.
    const Case cases[] = {{-1, 20, 0, 0, false, ""}, {5, 0, 0, 0, false, ""},    {-1, 0, 10, 10, false, "0"},
                          {-1, 0, 10, 11, false, ""}, {5, 20, 0, 0, true, ""}, {0, 20, 10, 4, true, "6"}};
    for (const Case& c : cases) {
        commander->hideQuestLimitNumber();
        // 77 is a marker that no case produces. If it is still there after the refresh, the speed
        // counter was left alone.
        scene->getLimitLabel()->setValue(LimitLabel::kLimitTurn, 77);
        manager->setLimitTurn(c.limitTurn);
        manager->setLimitTurnMax(c.limitMax);
        manager->setSpeedChallengeTurnMax(c.speedMax);
        manager->setBattleTurn(c.battleTurn);
        manager->setIsTimeLimit(false);
        manager->setIsChallengeFailed(false);
        scene->turnStartRefleshView();
        EXPECT_EQ(scene->getSceneState(), &S::turnStartAilment) << "no warning animation: the ticks follow at once";
        // Parks the scene again, so the frames stepped below move the commander's movie without
        // running the ailment phase and the rest of the turn.
        scene->setSceneState(nullptr);
        // The result is ignored on purpose: in the cases without a limit the counter must stay
        // hidden, so the wait runs through its 60 frames.
        frames.stepUntil([&] { return commander->getLimitNumber()->isVisible(); }, 60);
        EXPECT_EQ(commander->getLimitNumber()->isVisible(), c.limitShown) << c.limitTurn << "/" << c.limitMax;
        const std::string expected = *c.speedText ? c.speedText : "77";
        EXPECT_EQ(scene->getLimitLabel()->getNumberLabel(LimitLabel::kLimitTurn)->text(), expected)
            << c.speedMax << " at " << c.battleTurn;
    }
}

TEST_F(BattleTurnTest, AGaugeWithoutMaximumShowsEmpty) {
    BattleMainScene* scene = battle();
    ASSERT_NE(scene, nullptr);
    BattleManager* manager = BattleManager::getOrCreate();
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    const auto viewMax = manager->getCharacterViewMax();
    const BattleManager::CharaViewTypes viewTypes = manager->getCharaViewTypes();
    // Sets the manager up again from values the battle already has, but with a skill gauge of 0
    // out of 0. A plain division of value by maximum would be 0/0 here, which is not a number in
    // floating point, so the bar needs its own answer for this case.
    manager->init(rules->getCharacterStatus(), rules->getActionOrderData(), BattleValue<float>{0.0f, 0.0f},
                  rules->getFriendCharacterStatus(), viewMax, manager->getContinueEnabled(),
                  manager->getEsotericGauge(), manager->getBgId(), manager->getBgSkyId(), viewTypes,
                  rules->getEsotericStatus(), 0, manager->getStageEffectElement(), manager->getSituationType(),
                  manager->getKeyCharacterBonusKind(), manager->getKeyCharacterId());
    ASSERT_EQ(manager->getSkillGauge().max, 0.0f);
    // Starts the bar at 60, so the 0 expected below can only come from the refresh and not from an
    // earlier state.
    scene->getSkillGauge()->setGaugePercentage(60);
    scene->turnStartRefleshView();
    EXPECT_FLOAT_EQ(scene->getSkillGauge()->getBar()->percentage(), 0.0f);
}

TEST_F(BattleTurnTest, APoisonTickFellingTheLastMemberEndsTheBattleWithoutInput) {
    BattleMainScene* scene = battle();
    ASSERT_NE(scene, nullptr);
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    // Builds by hand what a deadly tick leaves in the rules: each member without HP and marked as
    // dead, plus a turn start record from which the view plays the loss.
    for (const auto& [uniqueId, status] : rules->getCharacterStatus(BattleBase::kCharaTypeParty)) {
        // Read before the subtraction, because the record needs the full amount lost; afterwards
        // the status no longer holds it.
        const int hp = status->getHp();
        status->subHp(hp);
        status->setDie(3);
        TurnStartData record;
        record.setHpValue(-hp);
        record.setIsDeath(true);
        rules->setTurnStartData(BattleBase::kCharaTypeParty, uniqueId, record);
    }
    // The outcome is set apart from the deaths: the phases after the ticks are to follow this
    // result into the losing road.
    rules->setTurnStartResultType(BattleBase::kResultTypeLose);
    // Hands the changed statuses to the view's manager too. The qualified name calls the base
    // class setter itself, whatever BattleManager declares under that name.
    BattleManager::getOrCreate()->BattleManagerBase::setCharacterStatus(rules->getCharacterStatus());
    // Starts at the end of the previous turn, so the scene reaches the ticks through its own
    // phases. The checks below then show that it leaves after them, before the order strip and the
    // input.
    scene->setSceneState(&S::turnEndInit);
    ASSERT_TRUE(stepUntilPhase("resultLoseInit"));
    EXPECT_TRUE(saw("turnStartAilmentEnd"));
    EXPECT_FALSE(saw("inputInit"));
    EXPECT_FALSE(saw("turnStartActionOrder"));
}

TEST_F(BattleTurnTest, TutorialBattlesNeverWriteTheSuspendedFile) {
    BattleMainScene* scene = battle();
    ASSERT_NE(scene, nullptr);
    // A file left by an earlier battle or by the loading of this one would make the first check
    // fail for the wrong reason.
    EnemyBattleManager::removeSuspendedDataFile();
    setTutorialStep(6);
    scene->turnStartUpdateStatusEnemy();
    EXPECT_FALSE(EnemyBattleManager::existSuspendedDataFile());
    // Steps 6 and 7 are the two sides of the boundary. The same call now writes the file, which
    // shows that the step alone held it back before.
    setTutorialStep(7);
    scene->turnStartUpdateStatusEnemy();
    EXPECT_TRUE(EnemyBattleManager::existSuspendedDataFile());
}

// ---- the situation button

class BattleSituationTest : public BattleTurnTest {
protected:
    // Does the same as battle(), but for a quest and enemies of the caller's choice, since the
    // quest decides the situation type. Returns null when the battle does not open.
    BattleMainScene* situationBattle(int questId, const std::string& enemies) {
        BattleMainScene* scene = battleOf(questId, enemies);
        if (!scene) return nullptr;
        scene->setSceneState(nullptr);
        BattleManager::getOrCreate()->setActionOrderCurrentData();
        return scene;
    }
    // One strip redraw and what it chose.
    const char* redraw(BattleMainScene* scene, int draw) {
        // Without this, a phase recorded by the previous redraw would end the wait at once and be
        // reported again.
        phases.clear();
        scriptDraw(draw, 1, 100);
        scene->setSceneState(&S::turnStartActionOrder);
        frames.stepUntil([&] { return saw("inputInit") || saw("turnStartSituationActionButton"); }, 60);
        // A turn that may not show the button need not roll at all. Its scripted value would then
        // stay behind and be taken by a later draw.
        engine::RandomSource::shared().clearScripts();
        scene->setSceneState(nullptr);
        // The button is looked for first, so it wins if both phases were recorded; "none" means
        // neither came within 60 frames.
        return saw("turnStartSituationActionButton") ? "button" : saw("inputInit") ? "input" : "none";
    }
};

TEST_F(BattleSituationTest, TheButtonShowsBelowTheRateNeverTwoTurnsRunningAndNotAfterTenShowings) {
    BattleMainScene* scene = situationBattle(5101, "1:1");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getSituationType(), BattleBase::kSituationTypeTrain);
    ASSERT_EQ(scene->getSituationRate(), 20);
    // The roll must be strictly below the rate. With a rate of 20, a roll of 20 goes on to the
    // input and 19 shows the button, which lowers the rate to 18.
    EXPECT_STREQ(redraw(scene, 20), "input") << "20 is not below the rate";
    EXPECT_STREQ(redraw(scene, 19), "button");
    // A roll of 1 is below the rate of 18, so only the rule against two turns running can refuse
    // it. The turn after that allows the button again, and the rate falls to 16.
    EXPECT_STREQ(redraw(scene, 1), "input") << "never on the next turn";
    EXPECT_STREQ(redraw(scene, 1), "button");
    EXPECT_EQ(scene->getSituationRate(), 16) << "each showing lowers the rate by 2";

    // Jumps to the last showing instead of playing them all: from 20, in steps of 2, the tenth
    // showing brings the rate to 0.
    scene->setSituationRate(2);
    scene->setIsSituationActionEnableTurn(true);
    scene->turnStartSituationActionButton();
    EXPECT_EQ(scene->getSituationRate(), 0);
    // Allows the turn again, so the refusal below comes from the rate and not from the button
    // having just been shown.
    scene->setIsSituationActionEnableTurn(true);
    EXPECT_FALSE(scene->checkSituationAction()) << "a rate of 0 shows it no more";
}

TEST_F(BattleSituationTest, ALateTapAfterAMissRunsOnlyTheMissRoad) {
    BattleMainScene* scene = situationBattle(5101, "1:1");
    ASSERT_NE(scene, nullptr);
    engine::RandomSource::shared().script({0u}, BattleMainScene::kRandomStream);  // a 1.0 s limit
    scene->turnStartSituationActionButton();
    ActionButtonLWF* button = nullptr;
    // The scene is searched for the button among its direct children, where the phase has just put
    // it.
    for (engine::Node* child : scene->children()) {
        if (auto* found = dynamic_cast<ActionButtonLWF*>(child)) button = found;
    }
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->getTotalTime(), 1.0f);
    frames.stepSeconds(1.1f);  // missed
    support::TouchInjector touch;
    touch.tap(button->position());  // too late
    ASSERT_TRUE(stepUntilPhase("inputInit"));
    // Gives a wrongly accepted tap time to play out its own road before the results are counted.
    frames.stepSeconds(1.0f);
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    for (const auto& [uniqueId, status] : rules->getCharacterStatus(BattleBase::kCharaTypeParty)) {
        // Exactly one ailment for each member: the miss has run, and it has not been applied
        // twice.
        EXPECT_EQ(status->getOthersAilment().size(), 1u) << "the party is sealed: " << uniqueId;
    }
    for (const auto& [uniqueId, status] : rules->getCharacterStatus(BattleBase::kCharaTypeEnemy)) {
        EXPECT_TRUE(status->getOthersAilment().empty()) << "the enemies are not: " << uniqueId;
    }
    // A second road would end in the input phase as well, so one entry shows that only the miss
    // went on.
    EXPECT_EQ(std::count(phases.begin(), phases.end(), "inputInit"), 1);
}

TEST_F(BattleSituationTest, AShipFailureWithALowDrawMarksNobody) {
    BattleMainScene* scene = situationBattle(5102, "1:1,1:1");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getSituationType(), BattleBase::kSituationTypeShip);
    Character* commander = scene->getCharacter(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId);
    ASSERT_NE(commander, nullptr);
    // Taken before the failure plays, so a commander moved by the wave would differ from it at the
    // end.
    const engine::Vec2 home = commander->position();
    scriptDraw(50, 1, 100);
    scene->turnStartSituationActionButtonResultShip(false);
    // Either phase ends the wait, because the failure may lead on to the input or straight to the
    // end of the turn.
    ASSERT_TRUE(frames.stepUntil([&] { return saw("inputInit") || saw("turnEndInit"); }));
    for (const auto& [uniqueId, status] :
         EnemyBattleManager::getOrCreate()->getCharacterStatus(BattleBase::kCharaTypeParty)) {
        EXPECT_FALSE(status->getUnderWaterAttack()) << uniqueId;
    }
    EXPECT_EQ(commander->position(), home) << "not washed away: it only falls where the wave passes it";
}

// What the player does before a battle draws on the engine's own stream (the loading switch
// into a screen, say); the battle's outcome keeps to the streams of its own and plays the same.
TEST_F(BattleSituationTest, DrawsOnTheEngineStreamBeforeABattleLeaveItsOutcomeAlone) {
    // What is compared between two runs: the phases in order, the HP of both sides and the number
    // of rolls on the battle's own stream. The count also catches an extra roll that happens to
    // change nothing visible.
    struct Outcome {
        std::vector<std::string> phases;
        std::vector<int> hp;
        uint64_t sceneDraws = 0;
        bool operator==(const Outcome&) const = default;
    };
    // Plays one battle from the same seed and returns its outcome, with or without a scene switch
    // created first. It returns a value, so it uses EXPECT checks, as GoogleTest's ASSERT macros
    // need a function that returns void.
    auto play = [&](bool switchFirst) {
        // Auto kept on from the player's settings: the battle plays on its own, and its exit has
        // no changed setting to send.
        ValueMap settings = fixtureTable("../accounts/returning/tables/user_setting.json");
        for (auto& [key, row] : settings) {
            if (row.type() == engine::Value::Type::Map) row.asValueMap()["auto_flg"] = Value(1);
        }
        load<UserSetting>(settings);
        engine::RandomSource& random = engine::RandomSource::shared();
        random.setSeed(11);
        if (switchFirst) {
            // The handles keep both scenes alive within this block. The switch is created but
            // never run, since its creation already draws on the engine's stream.
            engine::Handle<engine::Scene> next(engine::Scene::create());
            engine::Handle<engine::Scene> switching(SwitchScene::createScene(next.get(), kTransitionAnimationLoading));
            EXPECT_GT(random.drawCount(engine::RandomSource::kEngineStream), 0u) << "the switch drew";
        }
        BattleMainScene* scene = battleOf(5102, "1:1,1:1_2:3");
        Outcome out;
        if (!scene) return out;
        phases.clear();
        EXPECT_TRUE(BattleManager::getOrCreate()->getIsAuto());
        // Stops at the third turn start or at the battle's end, whichever is first, with a cap of
        // 1800 frames. Three turns give the rolls room to drift apart if the streams were mixed.
        frames.stepUntil([&] { return std::count(phases.begin(), phases.end(), "turnStartInit") >= 3 ||
                                      saw("resultStageClear") || saw("resultLoseInit"); },
                         30 * 60);
        out.phases = phases;
        for (BattleBase::CharaType type : {BattleBase::kCharaTypeParty, BattleBase::kCharaTypeEnemy}) {
            for (const auto& [id, status] : EnemyBattleManager::getOrCreate()->getCharacterStatus(type)) {
                out.hp.push_back(status->getHp());
            }
        }
        out.sceneDraws = random.drawCount(BattleMainScene::kRandomStream);
        // Takes the finished battle off the stage and steps a frame, so the second run does not
        // start with the first one still in place.
        scene->removeFromParent();
        frames.step();
        return out;
    };
    const Outcome plain = play(false);
    // Without this, two battles that rolled nothing would be equal and the comparison would prove
    // nothing.
    EXPECT_GT(plain.sceneDraws, 0u) << "the battle rolled its own dice";
    const Outcome after = play(true);
    EXPECT_EQ(plain.phases, after.phases);
    EXPECT_EQ(plain.hp, after.hp);
    EXPECT_EQ(plain.sceneDraws, after.sceneDraws);
}

// ---- input

class BattleInputTest : public BattleTurnTest {
protected:
    // Reads the status from BattleManager, the side the input works with. The pointer is const
    // because the tests only look at it.
    static const CharacterStatus* member(int uniqueId) {
        return BattleManager::getOrCreate()->getCharacterStatus(BattleBase::kCharaTypeParty, uniqueId);
    }
};

TEST_F(BattleInputTest, APartyThatCannotActIsNotAskedAndTheTurnIsComputed) {
    BattleMainScene* scene = battle();
    ASSERT_NE(scene, nullptr);
    // Marks the members on the input's side, which is where the input phase looks for someone to
    // ask.
    for (const auto& [uniqueId, status] : BattleManager::getOrCreate()->getCharacterStatus(BattleBase::kCharaTypeParty)) {
        status->setDie(2);
    }
    scene->setSceneState(&S::inputInit);
    ASSERT_TRUE(stepUntilPhase("actionInit", 10));
    // The whole list is compared, so no phase can slip in between: inputStart finds nobody to ask
    // and leads straight to inputComplete. beginInit comes from opening the battle, as the list is
    // not cleared here.
    EXPECT_EQ(phases, (std::vector<std::string>{"beginInit", "inputInit", "inputStart", "inputComplete", "actionInit"}));
    EXPECT_FALSE(BattleManager::getOrCreate()->getOrderData().empty()) << "the computed turn is stored for playback";
    EXPECT_EQ(scene->getInputState(), S::kInputStateNone);
}

TEST_F(BattleInputTest, AutoWithoutTheSkillSettingAttacksAndChargingSkillsGoOn) {
    BattleMainScene* scene = toFirstInput(1002, "1:2,1:2", true);
    ASSERT_NE(scene, nullptr);
    BattleManager* manager = BattleManager::getOrCreate();
    ASSERT_EQ(scene->getSetting().getAutoSkillFlg(), 0) << "the fixture player keeps the skill setting off";
    // Puts member 2 in the middle of a charge, while member 1 has none. Auto must carry on with
    // the first kind as a skill and let the other attack, since the skill setting is off.
    manager->getCharacterStatus(BattleBase::kCharaTypeParty, 2)->setSkillState(CharacterStatus::kSkillStateCharging);
    // The esoteric has to be available at this point, or its absence from auto's choices would say
    // nothing.
    ASSERT_TRUE(manager->isEsotericButtonEnabled());
    phases.clear();
    touches.tapNode(scene->getAutoButton());  // the choices, before the completion plays them
    ASSERT_TRUE(saw("inputComplete"));
    EXPECT_EQ(manager->getActionType(BattleBase::kCharaTypeParty, 1), BattleBase::kActionTypeAttack);
    EXPECT_EQ(manager->getActionType(BattleBase::kCharaTypeParty, 2), BattleBase::kActionTypeSkill);
    EXPECT_FALSE(manager->checkSetActionData(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId))
        << "auto never uses the esoteric";
    EXPECT_TRUE(manager->getSkillGaugeReserve().empty()) << "a continued charge reserves nothing";
}

TEST_F(BattleInputTest, TappingAMemberAgainGivesItsSkillReservationBack) {
    BattleMainScene* scene = toFirstInput(1002, "1:2,1:2", true);
    ASSERT_NE(scene, nullptr);
    BattleManager* manager = BattleManager::getOrCreate();
    const int asked = manager->getInputUniqueId();
    ASSERT_NE(asked, 0);
    // The gauge left after reservations. Choosing a skill lowers this figure by its cost, and
    // undoing the choice must bring it back to the same value.
    const float full = manager->getSkillGaugeExcludeReserveData();
    const float cost = member(asked)->getNeedSkillGauge();
    // With a cost of 0, the gauge would read the same before and after, and the checks below would
    // pass without any reservation.
    ASSERT_GT(cost, 0.0f);
    Character* node = scene->getCharacter(BattleBase::kCharaTypeParty, asked);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->getSpotlightSprite()->isVisible());
    tap(scene->getSkillButton());
    EXPECT_EQ(manager->getActionType(BattleBase::kCharaTypeParty, asked), BattleBase::kActionTypeSkill);
    EXPECT_FLOAT_EQ(manager->getSkillGaugeExcludeReserveData(), full - cost);
    EXPECT_EQ(scene->getSkillGauge()->getReserves().size(), 1u);
    ASSERT_TRUE(stepUntilPhase("inputStart"));
    frames.step();
    ASSERT_NE(manager->getInputUniqueId(), asked) << "the next member is asked";

    // Tapping a member that has already chosen takes its choice back. The reservation, its mark on
    // the gauge and the stored action must go together, and the question returns to that member.
    touches.tap(placeOnScreen(scene, node));
    frames.step();
    EXPECT_FLOAT_EQ(manager->getSkillGaugeExcludeReserveData(), full);
    EXPECT_TRUE(scene->getSkillGauge()->getReserves().empty());
    EXPECT_FALSE(manager->checkSetActionData(BattleBase::kCharaTypeParty, asked)) << "asked anew";
    EXPECT_EQ(manager->getInputUniqueId(), asked);
}

TEST_F(BattleInputTest, TheEsotericChosenWhileAMemberIsAskedAddsTheCommandersStandbyIcon) {
    BattleMainScene* scene = toFirstInput(1002, "1:2,1:2", true);
    ASSERT_NE(scene, nullptr);
    BattleManager* manager = BattleManager::getOrCreate();
    ASSERT_TRUE(manager->isEsoteric());
    ASSERT_TRUE(manager->isEsotericButtonEnabled());
    const int asked = manager->getInputUniqueId();
    // Counted beforehand because the strip may already hold standby icons; the tests below look
    // for exactly one more.
    const size_t before = scene->getActionOrderNode()->getStandbySprites().size();
    tap(scene->getEsotericButton());
    EXPECT_EQ(manager->getActionType(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId),
              BattleBase::kActionTypeEsoteric);
    EXPECT_EQ(manager->getEsotericState(), BattleBase::kEsotericStateChosen);
    EXPECT_EQ(scene->getActionOrderNode()->getStandbySprites().size(), before + 1);
    // The esoteric belongs to the commander, so choosing it must not use up the question put to
    // the member or move the scene to another phase.
    EXPECT_EQ(manager->getInputUniqueId(), asked) << "the member is still asked";
    EXPECT_EQ(scene->getSceneState(), nullptr);
    frames.stepSeconds(0.6f);  // not a double tap
    tap(scene->getEsotericButton());
    EXPECT_EQ(scene->getActionOrderNode()->getStandbySprites().size(), before + 1) << "only once";
}

TEST_F(BattleInputTest, ASlowingSkillPutsTheStandbyIconWhereTheMemberWillAct) {
    // Adds skill 99 as a copy of skill 1 that takes 500 off the speed. The table must be loaded
    // before the SkillData for 99 is built below.
    ValueMap skills = fixtureTable("master/character_skill_master.json");
    ValueMap row = skills.at("1").asValueMap();
    row["skill_id"] = Value(99);
    row["charge_speed"] = Value(-500);
    skills["99"] = Value(row);
    load<CharacterSkillMaster>(skills);
    BattleMainScene* scene = toFirstInput(1002, "1:2,1:2", true);
    ASSERT_NE(scene, nullptr);
    BattleManager* manager = BattleManager::getOrCreate();
    const int asked = manager->getInputUniqueId();
    CharacterStatus* status = manager->getCharacterStatus(BattleBase::kCharaTypeParty, asked);
    ASSERT_NE(status, nullptr);
    ASSERT_NE(status->getSkill(), nullptr);
    const SkillData slowing(99, 1, false, SkillUtils::getInitSkillCorrectMap());
    ASSERT_EQ(slowing.getChargeSpeed(), -500);
    status->setSkillData(&slowing);
    // The same -500 as the skill's charge speed, keyed by side and member. It lets the manager
    // work out the place in the order that the icon is expected to take.
    const BattleManagerBase::SpeedBonus bonus{{BattleBase::kCharaTypeParty, {{asked, -500.0f}}}};
    const int slower = manager->getCharacterActionOrderIndex(BattleBase::kCharaTypeParty, asked, true, false, bonus);
    // If the slower speed left the member in its old place, an icon that ignores the skill would
    // pass as well.
    ASSERT_NE(slower, manager->getCharacterActionOrderIndex(BattleBase::kCharaTypeParty, asked, true, false, {}))
        << "the slower speed moves the member";
    ASSERT_TRUE(scene->getSkillButton()->getEnabled());
    tap(scene->getSkillButton());
    const auto& standby = scene->getActionOrderNode()->getStandbySprites();
    // The standby icons are keyed by their place in the action order, so the computed index can be
    // looked up directly.
    EXPECT_EQ(standby.count(static_cast<unsigned>(slower)), 1u);
}

}  // namespace

namespace {

using namespace battlescenetest;

// The input phase as a person sees it, with a skill reserved: the second member chose its skill
// against the boss, the first is asked with its target framed.
TEST_F(BattleInputTest, TheInputPhaseShowsTheReservedSkillAndTheAskedMember) {
    setTutorialStep(6);
    BattleMainScene* scene = toFirstInput(5103, "2:3,1:1", true);
    ASSERT_NE(scene, nullptr);
    BattleManager* manager = BattleManager::getOrCreate();
    const int first = manager->getInputUniqueId();
    ASSERT_NE(first, 0);
    Character* boss = scene->getCharacter(BattleBase::kCharaTypeEnemy, 1);
    // The target is chosen before the skill, because the tap on SKILL completes this member's
    // command and the question passes to the next one.
    touches.tap(placeOnScreen(scene, boss));
    frames.step();
    // Cleared so that the inputStart awaited below is the one for the second member and not the
    // one already passed.
    phases.clear();
    ASSERT_TRUE(scene->getSkillButton()->getEnabled());
    tap(scene->getSkillButton());
    ASSERT_TRUE(stepUntilPhase("inputStart"));
    frames.step();
    const int second = manager->getInputUniqueId();
    ASSERT_NE(second, first);
    frames.stepSeconds(0.6f);  // not a double tap
    // Each member has a target of its own, so the boss has to be tapped again for the second
    // member before its frame shows.
    touches.tap(placeOnScreen(scene, boss));
    frames.step();
    frames.stepSeconds(0.5f);
    EXPECT_EQ(scene->getSkillGauge()->getReserves().size(), 1u);
    EXPECT_TRUE(scene->getCharacter(BattleBase::kCharaTypeParty, second)->getSpotlightSprite()->isVisible());
    EXPECT_TRUE(scene->getCharacter(BattleBase::kCharaTypeEnemy, 1)->getTargetSprite()->isVisible());
    EXPECT_TRUE(scene->getCharacter(BattleBase::kCharaTypeParty, first)->getActionSprite()->isVisible());
    support::RenderShots shots;
    shots.shoot(frames, "battle", "input-skill-reserved");
}

}  // namespace
