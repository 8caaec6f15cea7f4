/*
 * Follows a battle from its win, loss or retire to the screen that comes next. Recording doubles
 * stand in for the screens a battle can leave for, so a test can read which one was asked for,
 * with which arguments and how often. The fixture is a template over the base fixture: the plain
 * one serves tests that look at the scene and the story data, the one with a server those that
 * count requests. Several tests write a suspended-battle file first, to see that leaving the
 * battle removes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/view/Character.h"
#include "battle/view/GameOverLWF.h"
#include "battle/view/StageClearLWF.h"
#include "core/SceneFactory.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "quest/StageSelectScene.h"
#include "ui/LWFNodeEx.h"
#include "support/RenderShots.h"
#include "ui/ModalLayer.h"

namespace {

using namespace battlescenetest;
using S = BattleMainScene;
using T = BattleBase;

// The screens the battle leaves for, each a recording double under its factory name.
struct ScreenDoubles {
    struct Asked {
        std::string name;
        SceneArgs args;
    };
    std::vector<Asked> asked;
    // The makers keep a pointer to this object, so it must stay in place for as long as a battle
    // can still change screens. Each maker returns an empty scene, which lets the change go
    // through without the real screen's data.
    void install() {
        for (const char* name : {S::kResultScreen, S::kCharacterQuestScreen, S::kEvolutionQuestScreen,
                                 S::kEventQuestScreen, StageSelectScene::kScreenName}) {
            SceneFactory::setMaker(name, [this, name](const SceneArgs& args) -> engine::Scene* {
                asked.push_back({name, args});
                return engine::Scene::create();
            });
        }
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Asked& a : asked) out.push_back(a.name);
        return out;
    }
};

// The base is a template parameter, so its members have to be named by using declarations or
// reached through this.
template <class Base>
class BattleResultTestOf : public Base {
protected:
    using Base::frames;
    using Base::scene;
    using Base::story;
    void SetUp() override {
        Base::SetUp();
        log.attach();
        screens.install();
    }
    void TearDown() override {
        log.detach();
        // The suspended battle is a file on disk and would outlast a failed test, so it is removed
        // here whether or not the test wrote one.
        EnemyBattleManager::removeSuspendedDataFile();
        Base::TearDown();
    }
    BattleMainScene* battleOf(int questId, const std::string& enemies) {
        this->loadBattle(questId, enemies);
        BattleMainScene* battle = this->openBattle();
        // Stops the opening, and with the log emptied below the first name logged is the phase a
        // test installs.
        if (battle) battle->setSceneState(nullptr);
        log.phases.clear();
        return battle;
    }
    PhaseLog log;
    ScreenDoubles screens;
};

using BattleResultTest = BattleResultTestOf<BattleSceneTest>;
using BattleResultServerTest = BattleResultTestOf<BattleSceneServerTest>;

TEST_F(BattleResultTest, TheSpeedChallengeChoosesTheStageClearVariant) {
    struct Case {
        int maximum;
        int turn;
        const char* label;
    };
    // A maximum of 0 means there is no challenge and gives start2, whatever the turn. With a
    // maximum of 5, turns 1 and 5 are within it and give start0, and turn 6 is the first one over
    // it and gives start1.
    const Case cases[] = {{0, 3, "start2"}, {5, 5, "start0"}, {5, 6, "start1"}, {5, 1, "start0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        BattleMainScene* battle = battleOf(1001, "1:1");
        ASSERT_NE(battle, nullptr);
        BattleManager::getOrCreate()->setSpeedChallengeTurnMax(c.maximum);
        BattleManager::getOrCreate()->setBattleTurn(c.turn);
        battle->setSceneState(&S::resultStageClear);
        frames.step();
        StageClearLWF* clear = battle->getStageClearLWF();
        ASSERT_NE(clear, nullptr);
        ASSERT_NE(clear->getLWFNode(), nullptr);
        EXPECT_TRUE(clear->isVisible());
        EXPECT_EQ(clear->getLWFNode()->getCurrentLabel(LWFNodeEx::kRoot), c.label);
        scene->removeAllChildren();
    }
}

TEST_F(BattleResultTest, TheClearedStageRunsOffAndHandsItsStatisticsToTheResultScreen) {
    BattleMainScene* battle = battleOf(1001, "1:1");
    ASSERT_NE(battle, nullptr);
    BattleManager* manager = BattleManager::getOrCreate();
    // The values differ where they can, so one statistic handed over in the place of another would
    // show up below.
    manager->setTurnCount(7);
    manager->setOverKillCount(2);
    manager->setSkillUseCnt({{11, 2}});
    manager->setEsotericUseCnt(1);
    manager->setCharaKindKillCountMap({{static_cast<PHPDefine::CharacterKind>(1), 3}});
    manager->setKillWithSkill(1);
    // The skill data is kept by position here and by skill id in the story: the entry at 0 for
    // skill 501 must arrive under the key 501 as the pair 120 and 3.
    manager->setInitSkillData({{0, {501, 120.0f, 3}}});
    manager->setInitEsotericLevel(2);
    manager->setBattleTurn(-3);
    // An entry that was in the story before, to show that the hand-over merges into the map and
    // does not replace it.
    story()._initSkillData[777] = {5.0f, 1};
    // Written so that its absence after the win means it was removed, not that it never existed.
    ASSERT_TRUE(EnemyBattleManager::getOrCreate()->writeSuspendedDataFile());
    Character* member = battle->getCharacter(T::kCharaTypeParty, 1);
    const float startX = member->positionX();
    EnemyBattleManager::getOrCreate()->setBattleEndType();  // the only wave: the stage is cleared
    battle->setSceneState(&S::resultWinInit);
    // Up to 600 frames for the stage clear and the run; the loop ends as soon as a screen is asked
    // for.
    for (int i = 0; i < 30 * 20 && screens.asked.empty(); ++i) frames.step();
    ASSERT_EQ(screens.names(), std::vector<std::string>{S::kResultScreen}) << testing::PrintToString(log.phases);
    EXPECT_EQ(log.phases, (std::vector<std::string>{"resultWinInit", "resultStageClear", "resultConversation"}));
    // One pixel of slack for the rounding of the run over a full screen width.
    EXPECT_GE(member->positionX(), startX + battle->getVisibleSize().width - 1) << "the party ran off";
    EXPECT_FALSE(EnemyBattleManager::existSuspendedDataFile());
    EXPECT_EQ(story().getClearTurn(), 7);
    EXPECT_EQ(story().getOverKillCnt(), 2);
    EXPECT_EQ(story().getSkillUseCnt(), (std::map<int, int>{{11, 2}}));
    EXPECT_EQ(story().getEsotericUseCnt(), 1);
    EXPECT_EQ(story().getCharaKindKillCountMap().at(static_cast<PHPDefine::CharacterKind>(1)), 3);
    EXPECT_EQ(story().getKillWithSkill(), 1);
    EXPECT_EQ(story().getInitSkillData().at(501), (std::pair<float, int>{120.0f, 3}));
    EXPECT_EQ(story().getInitSkillData().count(777), 1u) << "other keys stay";
    EXPECT_EQ(story().getInitEsotericLevel(), 2);
    EXPECT_EQ(story().getSpeedRewardTurn(), 0) << "a negative battle turn hands over 0";
    // A second hand-over is not another screen change.
    battle->resultToResultScene();
    EXPECT_EQ(screens.asked.size(), 1u);
}

TEST_F(BattleResultTest, APositiveBattleTurnIsHandedOverAsItIs) {
    BattleMainScene* battle = battleOf(1001, "1:1");
    ASSERT_NE(battle, nullptr);
    BattleManager::getOrCreate()->setBattleTurn(4);
    battle->resultToResultScene();
    EXPECT_EQ(story().getSpeedRewardTurn(), 4);
}

TEST_F(BattleResultTest, AClearedWaveGoesToTheWaveChange) {
    // The underscore separates waves, so this battle has a second one and winning the first does
    // not clear the stage.
    BattleMainScene* battle = battleOf(1001, "1:1_1:1");
    ASSERT_NE(battle, nullptr);
    EnemyBattleManager::getOrCreate()->setBattleEndType();
    battle->setSceneState(&S::resultWinInit);
    frames.step();
    frames.step();
    ASSERT_GE(log.phases.size(), 2u);
    // Compares the first two names alone, as later phases may already have been logged.
    EXPECT_EQ(std::vector<std::string>(log.phases.begin(), log.phases.begin() + 2),
              (std::vector<std::string>{"resultWinInit", "turnEndUpdateBattleData"}));
}

TEST_F(BattleResultTest, TheWayBackFollowsTheQuestKind) {
    struct Case {
        bool character;
        bool evolution;
        int eventId;
        const char* screen;
    };
    // The event id is set in the first three cases, so the first two also show that a character
    // quest and an evolution quest take precedence over the event. With no flag and no event the
    // way leads back to the stage map.
    const Case cases[] = {{true, false, 3, S::kCharacterQuestScreen},
                          {false, true, 3, S::kEvolutionQuestScreen},
                          {false, false, 3, S::kEventQuestScreen},
                          {false, false, 0, StageSelectScene::kScreenName}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // The doubles keep their record over the whole test, so it is emptied for each case.
        screens.asked.clear();
        BattleMainScene* battle = battleOf(1001, "1:1");
        ASSERT_NE(battle, nullptr);
        ASSERT_TRUE(EnemyBattleManager::getOrCreate()->writeSuspendedDataFile());
        story()._characterQuestFlg = c.character;
        story()._evolutionQuestFlg = c.evolution;
        story().setEventId(c.eventId);
        story().setContinentId(2);
        story().setAreaId(21);
        // Read before leaving, since the story is reset on the way out and the stage has to
        // survive that.
        const int stage = story().getStageId();
        battle->resultToStoryScene();
        ASSERT_EQ(screens.names(), std::vector<std::string>{c.screen});
        EXPECT_FALSE(EnemyBattleManager::existSuspendedDataFile());
        EXPECT_FALSE(story()._characterQuestFlg);
        EXPECT_EQ(story().getEventId(), 0);
        // The stage map needs to know where to open, so the continent, area and stage must be both
        // kept in the story and passed as arguments.
        if (c.eventId == 0) {
            EXPECT_EQ(story().getContinentId(), 2);
            EXPECT_EQ(story().getAreaId(), 21);
            EXPECT_EQ(story().getStageId(), stage);
            const SceneArgs& args = screens.asked.front().args;
            EXPECT_EQ(args.at("continent").asInt(), 2);
            EXPECT_EQ(args.at("area").asInt(), 21);
            EXPECT_EQ(args.at("stage").asInt(), stage);
        }
        scene->removeAllChildren();
    }
}

TEST_F(BattleResultTest, ALossWithoutAContinueIsAGameOverAndOneWithAContinueOffersIt) {
    for (const bool continues : {false, true}) {
        SCOPED_TRACE(continues);
        // Quest 1004 offers no continue.
        BattleMainScene* battle = battleOf(continues ? 1001 : 1004, "1:1");
        ASSERT_NE(battle, nullptr);
        battle->setSceneState(&S::resultLoseInit);
        frames.step();
        frames.step();
        EXPECT_EQ(SoundManager::getOrCreate()->bgmCueId(), 6) << "the defeat music";
        // Checks the quest data the two expectations rest on, before the phases are compared.
        ASSERT_EQ(BattleManager::getOrCreate()->getContinueEnabled(), continues);
        const std::vector<std::string> expected =
            continues ? std::vector<std::string>{"resultLoseInit", "resultContinue"}
                      : std::vector<std::string>{"resultLoseInit", "resultGameOver"};
        EXPECT_EQ(log.phases, expected);
        // The offer is a popup found by its tag, so its absence is checked for the quest without a
        // continue as well.
        EXPECT_EQ(battle->childByTag(S::kPopupTag) != nullptr, continues) << "the continue offer";
        log.phases.clear();
        scene->removeAllChildren();
    }
}

// The game over ends by the animation or by a touch on the dimmed layer, whichever comes first;
// the other one sends nothing more.
class BattleGameOverTest : public BattleResultServerTest {
protected:
    void playGameOver(bool touched) {
        // Counted from here, so requests the server received earlier do not disturb the check for
        // exactly one more.
        const size_t sentBefore = server->received(UserQuestEntry::kGameOverPath).size();
        BattleMainScene* battle = battleOf(1001, "1:1");
        ASSERT_NE(battle, nullptr);
        battle->setSceneState(&S::resultGameOver);
        frames.step();
        auto* dim = dynamic_cast<ModalLayer*>(battle->childByTag(S::kGameOverTag));
        ASSERT_NE(dim, nullptr);
        EXPECT_TRUE(battle->getGameOverLWF()->isVisible());
        // The tap lands in the middle of the screen, on the dimmed layer. The sent flag is read
        // without stepping a frame, so the animation cannot have been the one to set it.
        if (touched) {
            touches.tap(battle->getVisibleSize().width / 2, battle->getVisibleSize().height / 2);
            EXPECT_TRUE(battle->getGameOverSent()) << "the touch sends at once";
        }
        for (int i = 0; i < 30 * 20 && screens.asked.empty(); ++i) {
            frames.step();
            // The screen changes only after the server has answered, so the request is given time
            // to finish between frames.
            waitForIdle();
        }
        ASSERT_EQ(screens.names(), std::vector<std::string>{StageSelectScene::kScreenName});
        // Two more seconds give the other trigger its chance. The counts after it must still be
        // one request and one screen change.
        frames.stepSeconds(2.0f);
        ASSERT_TRUE(waitForIdle());
        EXPECT_EQ(server->received(UserQuestEntry::kGameOverPath).size(), sentBefore + 1);
        EXPECT_EQ(screens.asked.size(), 1u) << "the battle is left once";
    }
};

TEST_F(BattleGameOverTest, TheAnimationsEndSendsTheGameOverOnce) { playGameOver(false); }

TEST_F(BattleGameOverTest, ATouchSendsTheGameOverAndTheAnimationsEndNothingMore) { playGameOver(true); }

// The stage clear and the game over as a person sees them, under <screenshots>/battle/.
TEST_F(BattleResultTest, ScreenshotsOfTheEnds) {
    support::RenderShots shots;
    BattleMainScene* battle = battleOf(1001, "1:1,1:1");
    ASSERT_NE(battle, nullptr);
    for (const auto& [type, byId] : BattleManager::getOrCreate()->getCharacterStatus()) {
        for (const auto& [id, status] : byId) {
            if (Character* node = battle->getCharacter(type, id)) {
                node->setPosition(battle->getCharacterPosition(type, status->getPositionId()));
                // Enemies are hidden, as they would be after a win, while the commander and the
                // party strike their poses.
                node->setVisible(type != T::kCharaTypeEnemy);
                if (type != T::kCharaTypeEnemy) node->playWin(nullptr);
            }
        }
    }
    frames.stepSeconds(0.5f);
    shots.shoot(frames, "battle", "result-win-poses");
    battle->setSceneState(&S::resultStageClear);
    frames.stepSeconds(0.8f);
    EXPECT_TRUE(battle->getStageClearLWF()->isVisible());
    shots.shoot(frames, "battle", "result-stage-clear");
    scene->removeAllChildren();

    // The same test goes on with a lost battle. The first one was taken out of the scene above, so
    // the pictures do not overlap.
    battle = battleOf(1004, "2:99");
    ASSERT_NE(battle, nullptr);
    for (const auto& [id, status] : BattleManager::getOrCreate()->getCharacterStatus(T::kCharaTypeParty)) {
        if (Character* node = battle->getCharacter(T::kCharaTypeParty, id)) {
            node->setPosition(battle->getCharacterPosition(T::kCharaTypeParty, status->getPositionId()));
            node->setVisible(true);
            node->playDeath(nullptr);
        }
    }
    battle->setSceneState(&S::resultLoseInit);
    frames.stepSeconds(1.0f);
    EXPECT_TRUE(battle->getGameOverLWF()->isVisible());
    shots.shoot(frames, "battle", "result-game-over");
}

TEST_F(BattleResultServerTest, ARetireLeavesForTheStageMapOfTheQuest) {
    BattleMainScene* battle = battleOf(1001, "1:1");
    ASSERT_NE(battle, nullptr);
    // Taken before the retire, so the check below is on the one request the retire adds.
    const size_t sentBefore = server->received(UserQuestEntry::kRetirePath).size();
    const int stage = story().getStageId();
    ASSERT_TRUE(EnemyBattleManager::getOrCreate()->writeSuspendedDataFile());
    battle->setSceneState(&S::beginInit);  // played up to the first command, where MENU lights
    ASSERT_TRUE(retireByTaps(battle));
    // The retire has to reach the server and come back before the screen changes, so the wait and
    // the frames alternate for up to 300 rounds.
    for (int i = 0; i < 30 * 10 && screens.asked.empty(); ++i) {
        waitForIdle();
        frames.step();
    }
    ASSERT_EQ(screens.names(), std::vector<std::string>{StageSelectScene::kScreenName});
    EXPECT_EQ(screens.asked.front().args.at("stage").asInt(), stage);
    EXPECT_EQ(server->received(UserQuestEntry::kRetirePath).size(), sentBefore + 1);
    EXPECT_FALSE(EnemyBattleManager::existSuspendedDataFile());
}

}  // namespace
