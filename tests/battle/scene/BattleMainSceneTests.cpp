/*
 * Runs BattleMainScene frame by frame and checks its phases, settings, sounds, effects and
 * figures. The fixture catches the scene's phase log in a list, so a test can compare the order in
 * which phases were installed. A battle is loaded first and opened second, because the scene works
 * on what the load left in the managers; tables and the tutorial step are therefore set before
 * either. A fresh load leads through the opening phases, while a second load over the suspended
 * file makes the scene skip them, which other tests use to have the figures standing in place
 * quickly.
 */
#include <gtest/gtest.h>

#include "BattleSceneFixture.h"
#include "battle/view/AutoButton.h"
#include "battle/view/BossCharaView.h"
#include "battle/view/Character.h"
#include "battle/view/ComboLWF.h"
#include "battle/view/MenuButton.h"
#include "battle/view/PopupBattleMenu.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "lwf/Movie.h"
#include "lwf/Player.h"
#include "support/StandingPicture.h"
#include "ui/CharaView.h"

namespace {

using namespace battlescenetest;
using S = BattleMainScene;

// Adds a log sink to the shared battle fixture. The threshold and the sink belong to the whole
// process, so the old threshold is stored here and put back after each test.
class BattleMainSceneTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        oldThreshold = engine::Log::threshold();
        // Debug messages have to pass the threshold for the sink to see them. The sink then keeps
        // just the texts of the phase category.
        engine::Log::setThreshold(engine::LogLevel::Debug);
        engine::Log::setSink([this](engine::LogLevel, const std::string& area, const std::string& text) {
            if (area == S::kPhaseLogCategory) phases.push_back(text);
        });
    }
    void TearDown() override {
        // The sink holds this fixture's pointer, so it must be gone before the fixture is
        // destroyed. Otherwise a later log line would write into a dead object.
        engine::Log::setSink({});
        engine::Log::setThreshold(oldThreshold);
        BattleSceneTest::TearDown();
    }
    // The phases in the order they were installed (the development log).
    std::vector<std::string> phases;
    engine::LogLevel oldThreshold = engine::LogLevel::Info;

    // Loads, then opens, in that order. The result can be null, so callers assert it before use.
    BattleMainScene* battleOf(int questId, const std::string& enemies) {
        loadBattle(questId, enemies);
        return openBattle();
    }
};

TEST_F(BattleMainSceneTest, TheFirstFinishedTransitionStartsTheBeginPhase) {
    loadBattle(1001, "1:1");
    BattleMainScene* battle = BattleMainScene::create();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->getSceneState(), nullptr) << "init leaves no phase";
    scene->addChild(battle);
    // Being created and added is not enough: the first phase shows up in the log once a frame has
    // run.
    frames.step();
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.front(), "beginInit");
}

TEST_F(BattleMainSceneTest, KeptAutoPlaysAtTripleSpeed) {
    ValueMap settings = fixtureTable("../accounts/returning/tables/user_setting.json");
    ValueMap row = settings.begin()->second.asValueMap();
    row["auto_keep_flg"] = Value(1);
    row["auto_flg"] = Value(1);
    settings.begin()->second = Value(row);
    // Both auto flags must be in the table before the battle opens, since the scene takes its
    // starting speed from them.
    load<UserSetting>(settings);
    BattleMainScene* battle = battleOf(1001, "1:1");
    ASSERT_NE(battle, nullptr);
    EXPECT_FLOAT_EQ(battle->getPlaySpeed(), 3.0f);
    // Speed 3 triples the frame rate, 30 * 3 = 90, and shortens durations to a third, 1.5 / 3 =
    // 0.5 seconds. Switching auto off brings back 30 frames and also clears the flag in the
    // scene's settings copy.
    EXPECT_EQ(battle->createFrameRate(), 90);
    EXPECT_FLOAT_EQ(battle->getDuration(1.5f), 0.5f);
    EXPECT_TRUE(BattleManager::getOrCreate()->getIsAuto());
    battle->setAutoButton(false);
    EXPECT_FLOAT_EQ(battle->getPlaySpeed(), 1.0f);
    EXPECT_EQ(battle->createFrameRate(), 30);
    EXPECT_EQ(battle->getSetting().getAutoFlg(), 0);
}

TEST_F(BattleMainSceneTest, AMusicNumberOutsideTheSheetPlaysTheDefeatCueAndKeepsTheNumber) {
    BattleMainScene* battle = battleOf(1001, "1:1");
    ASSERT_NE(battle, nullptr);
    battle->playBGM(3);
    // Number 7 is outside the sheet, so cue 6 sounds while the stored number stays 3. That is why
    // playBGMDefault can return to cue 3 afterwards.
    battle->playBGM(7);
    EXPECT_EQ(battle->getBgmNumber(), 3);
    EXPECT_EQ(SoundManager::getOrCreate()->bgmCueId(), 6);
    battle->playBGMDefault();
    EXPECT_EQ(SoundManager::getOrCreate()->bgmCueId(), 3);
}

TEST_F(BattleMainSceneTest, EarlyInTheTutorialAutoIsGreyAndTheMenuLocked) {
    // Set before the battle is opened, because the buttons are checked as they stand right after
    // opening.
    setTutorialStep(4);
    BattleMainScene* battle = battleOf(1001, "1:1");
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->getAutoButton(), nullptr);
    EXPECT_FALSE(battle->getAutoButton()->getEnabled());
    ASSERT_NE(battle->getMenuButton(), nullptr);
    EXPECT_TRUE(battle->getMenuButton()->isLocked());
}

TEST_F(BattleMainSceneTest, WithoutAKeyCharacterTheThemeSkillsLeadToTheInterval) {
    BattleMainScene* battle = battleOf(1001, "1:1");
    ASSERT_NE(battle, nullptr);
    // Jumps straight into the cut-in phase instead of playing the opening. Quest 1001 has no key
    // character, so the phase has nothing to show and passes on within one frame.
    battle->setSceneState(&S::beginKeyCharacterCutIn);
    frames.step();
    EXPECT_EQ(battle->getSceneState(), &S::intervalInit);
}

TEST_F(BattleMainSceneTest, AFreshBattleWalksThroughTheOpeningIntoTheInterval) {
    BattleMainScene* battle = battleOf(1002, "1:2");
    ASSERT_NE(battle, nullptr);
    // Steps until the interval is logged, with a limit of 1200 frames, 40 seconds at 30 frames a
    // second, so that a stuck phase fails the test instead of hanging it.
    for (int i = 0; i < 30 * 40 && (phases.empty() || phases.back() != "intervalInit"); ++i) frames.step();
    // The whole list is compared, so a phase that is skipped, repeated or out of order fails.
    EXPECT_EQ(phases, (std::vector<std::string>{"beginInit", "beginEntryEnemyBattle", "beginLayout", "beginThemaSkill",
                                              "beginKeyCharacterCutIn", "intervalInit"}));
    Character* member = battle->getCharacter(BattleBase::kCharaTypeParty, 1);
    ASSERT_NE(member, nullptr);
    EXPECT_TRUE(member->isVisible());
    EXPECT_EQ(member->position(), battle->getCharacterPosition(BattleBase::kCharaTypeParty, 1));
}

TEST_F(BattleMainSceneTest, AResumedBattleGoesStraightToTheTurnStart) {
    // This first load writes the suspended file. Dropping the story and calling init on the
    // manager then imitates an app restart, and the second load finds the file and resumes.
    loadBattle(1001, "1:1,1:1");
    StoryManager::destroyInstance();
    EnemyBattleManager::getOrCreate()->init();
    BattleEnemyLoadScene loader;
    loader.setData(entry(1001, "1:1,1:1"));
    ASSERT_TRUE(EnemyBattleManager::getOrCreate()->getIsSuspended());
    BattleMainScene* battle = openBattle();
    ASSERT_NE(battle, nullptr);
    frames.step();
    frames.step();
    // None of the opening phases may appear between the first phase and the turn start.
    EXPECT_EQ(phases, (std::vector<std::string>{"beginInit", "turnStartInit"}));
    Character* enemy = battle->getCharacter(BattleBase::kCharaTypeEnemy, 1);
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->isVisible()) << "no walk-in: everyone is in place at once";
    EXPECT_EQ(enemy->position(), battle->getCharacterPosition(BattleBase::kCharaTypeEnemy, 1));
}

TEST_F(BattleMainSceneTest, TheSkillGaugeStaysWithinItsBounds) {
    BattleMainScene* battle = battleOf(1001, "1:1");
    ASSERT_NE(battle, nullptr);
    BattleManager* manager = BattleManager::getOrCreate();
    const float max = manager->getSkillGauge().max;
    ASSERT_GT(max, 0.0f);
    // Empties the gauge first so the sums are known: 0.9 + 0.3 would be 1.2 of the maximum and is
    // held at 1. Taking away 1.2 from a full gauge likewise stops at 0 instead of going negative.
    battle->subSkillGauge(max);
    battle->addSkillGauge(max * 0.9f);
    battle->addSkillGauge(max * 0.3f);
    EXPECT_FLOAT_EQ(manager->getSkillGauge().current, max);
    battle->subSkillGauge(max * 1.2f);
    EXPECT_FLOAT_EQ(manager->getSkillGauge().current, 0.0f);
}

TEST_F(BattleMainSceneTest, ACriticalFlashesAndShakesAComboShowsItsWord) {
    BattleMainScene* battle = battleOf(1001, "1:1");
    ASSERT_NE(battle, nullptr);
    // The resting position is remembered because the shake moves the scene node itself and must
    // bring it back exactly.
    const engine::Vec2 home = battle->position();
    battle->charaDamage(BattleBase::kCharaTypeEnemy, 1, 0, 50, {100, 50}, 0, static_cast<BattleBase::ComboType>(0),
                        true, false, false);
    ASSERT_NE(battle->getFlashLayer(), nullptr);
    EXPECT_TRUE(battle->getFlashLayer()->isVisible());
    frames.step();
    EXPECT_NE(battle->position(), home) << "the scene shakes";
    // After 0.6 seconds both effects have to be over, which also leaves a clean start for the
    // combo check.
    frames.stepSeconds(0.6f);
    EXPECT_FALSE(battle->getFlashLayer()->isVisible());
    EXPECT_EQ(battle->position(), home);

    // The three flags are the same as in the first hit. The combo type is now 1 instead of 0, and
    // that turns the flash into the combo word.
    battle->charaDamage(BattleBase::kCharaTypeEnemy, 1, 0, 50, {100, 0}, 0, static_cast<BattleBase::ComboType>(1), true,
                        false, false);
    EXPECT_FALSE(battle->getFlashLayer()->isVisible()) << "a combo does not flash";
    ASSERT_NE(battle->getComboLWF(), nullptr);
    EXPECT_TRUE(battle->getComboLWF()->isVisible());
}

// Which way a combatant's attack carries its figure on the screen (+1 right, -1 left): the
// movie's body at the first hit against its resting place, turned about when the view is
// mirrored.
template <class Frames>
int lungeOnScreen(Character* fighter, Character* target, Frames& frames) {
    // A fighter has either a character movie or a boss movie, and the body sits under a different
    // path in each. When no movie or body is found the result is 0, which matches neither expected
    // direction and so fails the caller's check.
    LWFNodeEx* movie = fighter->getCharaView();
    if (!movie && fighter->getBossCharaView()) movie = fighter->getBossCharaView()->getLWFNode();
    if (!movie) return 0;
    lwf::Movie* body = movie->player()->findMovie(fighter->getCharaView() ? "_root.chara_battle.body" : "_root.body");
    if (!body) return 0;
    const float rest = body->x();
    float atHit = rest;
    bool hit = false;
    fighter->playAttack(1, {}, [&](int) {
        // An attack may report several hits; the body's place is taken at the first one.
        if (!hit) atHit = body->x();
        hit = true;
    }, target);
    // Waits at most 150 frames, 5 seconds at 30 frames a second; an attack that never reports a
    // hit gives 0.
    if (!frames.stepUntil([&] { return hit; }, 30 * 5)) return 0;
    // The body's x is measured inside the movie, so a mirrored view reverses its sign on the
    // screen. With rest 10 and 25 at the hit the result is +1 as drawn and -1 when mirrored.
    const float onScreen = movie->getLwfFlipX() ? rest - atHit : atHit - rest;
    return onScreen > 0 ? 1 : onScreen < 0 ? -1 : 0;
}

TEST_F(BattleMainSceneTest, TheTwoSidesFaceEachOtherAndAttackTowardEachOther) {
    // Enemy 1 wears its character's picture in the golem's movie, enemy 2 in the robot's.
    for (const char* enemies : {"1:1,1:1", "2:1"}) {
        SCOPED_TRACE(enemies);
        loadBattle(1001, enemies);
        StoryManager::destroyInstance();
        EnemyBattleManager::getOrCreate()->init();
        BattleEnemyLoadScene loader;
        // Loading over the file of the first load resumes the battle, so two frames are enough to
        // have both figures in place without the walk-in.
        loader.setData(entry(1001, enemies));
        BattleMainScene* battle = openBattle();
        ASSERT_NE(battle, nullptr);
        frames.step();
        frames.step();
        Character* member = battle->getCharacter(BattleBase::kCharaTypeParty, 1);
        Character* enemy = battle->getCharacter(BattleBase::kCharaTypeEnemy, 1);
        ASSERT_NE(member, nullptr);
        ASSERT_NE(enemy, nullptr);
        ASSERT_NE(member->getCharaView(), nullptr) << "a party member is drawn by its character movie";
        ASSERT_NE(enemy->getBossCharaView(), nullptr) << "this enemy is drawn by a boss movie";
        ASSERT_LT(member->positionX(), enemy->positionX()) << "side 1 stands on the left";

        // Each side's picture as the player sees it: as drawn, or mirrored by its view.
        CharacterStatus* memberStatus = BattleManager::getOrCreate()->getCharacterStatus(BattleBase::kCharaTypeParty, 1);
        CharacterStatus* enemyStatus = BattleManager::getOrCreate()->getCharacterStatus(BattleBase::kCharaTypeEnemy, 1);
        ASSERT_NE(memberStatus, nullptr);
        ASSERT_NE(enemyStatus, nullptr);
        // A picture may itself be drawn facing either way, so the flip alone proves nothing. The
        // character id and the view's flip together give the side it looks to: 1 is right, -1 is
        // left.
        EXPECT_EQ(support::StandingPicture::facingOnScreen(static_cast<int>(memberStatus->getCharacterId()),
                                                           member->getCharaView()->getLwfFlipX()),
                  1)
            << "the party member looks toward the enemies";
        EXPECT_EQ(support::StandingPicture::facingOnScreen(static_cast<int>(enemyStatus->getCharacterId()),
                                                           enemy->getBossCharaView()->getLWFNode()->getLwfFlipX()),
                  -1)
            << "the enemy, its picture in a boss movie, looks toward the party";
        EXPECT_EQ(lungeOnScreen(member, enemy, frames), 1) << "the party member attacks toward the enemies";
        EXPECT_EQ(lungeOnScreen(enemy, member, frames), -1) << "the enemy attacks toward the party";
        // The scene is taken out before the next round opens another battle under the same
        // fixture.
        battle->removeFromParent();
    }
}

}  // namespace
