/*
 * Follows a battle through the interval between waves: the walk, the rebuilding of enemies and
 * counter, the boss banner, the train's joints and the deathblow offered on the way. A test either
 * walks there from the first frame or sets the scene state by hand, then steps frames until the
 * phase log names the phase it waits for. EnemyBattleManager holds the rules' records and
 * BattleManager the scene's copy, and several tests check that the copy follows. Master tables are
 * changed in memory and draws are scripted beforehand, so that a run takes a known path. Tests
 * that set tutorial step 6 do so to keep the deathblow out of their way.
 */
#include <gtest/gtest.h>

#include "BattleSceneBFixture.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/scene/IntervalDeathblowImpl.h"
#include "battle/view/ActionButtonLWF.h"
#include "battle/view/BaseLayerTop.h"
#include "battle/view/BattleCount.h"
#include "battle/view/Character.h"
#include "battle/view/LimitLabel.h"
#include "battle/view/MenuButton.h"
#include "support/RenderShots.h"
#include "support/TouchInjector.h"
#include "ui/LabelEx.h"
#include "data/master/AvatarMaster.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarEquipment.h"
#include "data/user/UserStatus.h"

namespace {

using namespace battlescenetest;
using engine::Value;
using engine::ValueMap;

class BattleIntervalTest : public PhaseLogTest {
protected:
    void TearDown() override {
        // Only some of the tests load these tables. Destroying them keeps one test's magic and
        // equipment from counting in the next. The functions share one signature, which is what
        // allows a single loop over them.
        for (auto destroy : {&UserStatus::destroyInstance, &UserAvatar::destroyInstance,
                             &UserAvatarEquipment::destroyInstance, &AvatarMaster::destroyInstance}) {
            destroy();
        }
        PhaseLogTest::TearDown();
    }
    // The enemy master with the boss (enemy 2) of another encounter kind.
    void bossKind(int kind) {
        ValueMap enemies = fixtureTable("master/enemy_master.json");
        // The row is a copy, so the changed one has to be written back into the table before the
        // table is loaded. The tests call this before they load the battle that should see the new
        // kind.
        ValueMap boss = enemies.at("2").asValueMap();
        boss["encount_kind"] = Value(kind);
        enemies["2"] = Value(boss);
        load<EnemyMaster>(enemies);
    }
    // The party of the fixture player with its second member undying (theme 4, "不死").
    void undyingMember() {
        ValueMap characters = fixtureTable("master/character_master.json");
        ValueMap row = characters.at("3").asValueMap();
        // A colon joins the ids, which gives the member themes 3 and 4. Character 3 is the party
        // member with unique id 2.
        row["thema_ids"] = Value("3:4");
        characters["3"] = Value(row);
        load<CharacterMaster>(characters);
    }
    // From the first frame of a battle to the phase, through the opening.
    BattleMainScene* walkTo(int questId, const std::string& enemies, const std::string& phase) {
        BattleMainScene* scene = battleOf(questId, enemies);
        // Null stands both for a battle that was not built and for a phase that was not reached,
        // so callers check the result before using it.
        if (!scene || !stepUntilPhase(phase)) return nullptr;
        return scene;
    }
    static int existing(BattleBase::CharaType type) {
        int count = 0;
        for (const auto& [id, status] : BattleManager::getOrCreate()->getCharacterStatus(type)) count += status->getIsExist();
        return count;
    }
};

TEST_F(BattleIntervalTest, TheFirstWaveIsNotRebuiltButTheWalkAndTheCounterRun) {
    setTutorialStep(6);  // no deathblow
    // An underscore parts the waves and a comma the enemies within one: here a wave of two, then a
    // wave of one.
    BattleMainScene* scene = battleOf(1002, "1:2,1:2_2:4");
    ASSERT_NE(scene, nullptr);
    // The map is copied before the walk and holds pointers, so the comparison below asks for the
    // very same records, not for rebuilt ones with equal values.
    const auto before = EnemyBattleManager::getOrCreate()->getCharacterStatus(BattleBase::kCharaTypeEnemy);
    ASSERT_TRUE(stepUntilPhase("turnStartInit"));
    EXPECT_EQ(EnemyBattleManager::getOrCreate()->getCharacterStatus(BattleBase::kCharaTypeEnemy), before)
        << "the first wave's records stay";
    // Only the last three phases are compared, so whatever the opening logged before them does not
    // matter.
    const std::vector<std::string> tail(phases.end() - 3, phases.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"intervalInit", "intervalMovement", "turnStartInit"}));
    Character* enemy = scene->getCharacter(BattleBase::kCharaTypeEnemy, 1);
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->isVisible());
    EXPECT_EQ(enemy->position(), scene->getCharacterPosition(BattleBase::kCharaTypeEnemy, enemy->getPositionId()));
}

TEST_F(BattleIntervalTest, ALaterWaveIsBuiltAndCounted) {
    setTutorialStep(6);
    BattleMainScene* scene = walkTo(1002, "1:2_1:3,1:3", "turnStartInit");
    ASSERT_NE(scene, nullptr);
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    // Ending the first wave in the rules makes the second one current. Entering intervalInit then
    // has to bring the scene's copy to that wave's two enemies and the counter to "2/2".
    rules->setBattleEndType();
    ASSERT_EQ(rules->getNowBattleNum(), 2);
    scene->setSceneState(&S::intervalInit);
    frames.step();
    EXPECT_EQ(BattleManager::getOrCreate()->getCharacterStatus(BattleBase::kCharaTypeEnemy).size(), 2u);
    EXPECT_EQ(scene->getBattleCount()->getLabel()->text(), "2/2");
}

TEST_F(BattleIntervalTest, BossTypeThreePushesThePartyPastItsPlacesAndStepsItBack) {
    setTutorialStep(6);
    bossKind(3);
    // Fixes the scene's draws to 3, 1, 2 and 0 out of 0 to 3, in this order and on the scene's own
    // stream, so the encounter runs the same way each time.
    engine::RandomSource::shared().script(
        {engine::RandomSource::outputFor(3, 0, 3), engine::RandomSource::outputFor(1, 0, 3),
         engine::RandomSource::outputFor(2, 0, 3), engine::RandomSource::outputFor(0, 0, 3)},
        BattleMainScene::kRandomStream);
    BattleMainScene* scene = battleOf(1002, "2:4");
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(stepUntilPhase("intervalBossEncount"));
    std::vector<Character*> walkers = {
        scene->getCharacter(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId)};
    for (const auto& [id, status] : BattleManager::getOrCreate()->getCharacterStatus(BattleBase::kCharaTypeParty)) {
        walkers.push_back(scene->getCharacter(BattleBase::kCharaTypeParty, id));
    }
    float furthest = 0;
    // The condition also does the measuring: it looks at each walker in each frame, because the
    // push is over by the time the walkers are back in place. None may stand more than 15 to the
    // right of its place, and the 1e-3 allows for float rounding.
    frames.stepUntil([&] {
        for (Character* walker : walkers) {
            const auto type = walker->getCharaType();
            const float dx = walker->positionX() - scene->getCharacterPosition(type, walker->getPositionId()).x;
            EXPECT_LE(dx, 15.0f + 1e-3f);
            furthest = std::max(furthest, dx);
        }
        return saw("intervalBossEncountEnd");
    });
    EXPECT_GT(furthest, 0.0f) << "pushed past its place";
    ASSERT_TRUE(stepUntilPhase("turnStartInit"));
    for (Character* walker : walkers) {
        EXPECT_EQ(walker->position(), scene->getCharacterPosition(walker->getCharaType(), walker->getPositionId()));
    }
}

TEST_F(BattleIntervalTest, TheSpeedChallengeLabelShowsAfterTheBossArrivesWhileTurnsAreLeft) {
    setTutorialStep(6);
    // The limit is 10 turns: at turn 4 some are left and the label shows, at turn 11 none are and
    // it stays hidden. The turn is set before the boss arrives, since the label is decided on
    // after that.
    for (const auto& [battleTurn, shown] : {std::pair{4, true}, std::pair{11, false}}) {
        phases.clear();
        BattleMainScene* scene = battleOf(5103, "2:3");
        ASSERT_NE(scene, nullptr);
        EnemyBattleManager::getOrCreate()->setBattleTurn(battleTurn);
        ASSERT_TRUE(stepUntilPhase("intervalBossEncount"));
        EXPECT_FALSE(scene->getLimitLabel()->isVisible());
        ASSERT_TRUE(stepUntilPhase("intervalBossEncountEnd"));
        EXPECT_EQ(scene->getLimitLabel()->isVisible(), shown) << battleTurn;
        if (shown) {
            EXPECT_EQ(scene->getLimitLabel()->getNumberLabel(LimitLabel::kLimitTurn)->text(), "10");
        }
        scene->removeFromParent();
    }
}

TEST_F(BattleIntervalTest, BossWavesReachTheTurnStartOnceWhateverTheirBosses) {
    setTutorialStep(6);
    struct Case {
        int kind;
        const char* enemies;
        bool banner;
    };
    // No boss among a boss wave's enemies (1 is a plain enemy on a wave marked by 2), two bosses,
    // and a kind no banner belongs to.
    for (const Case& c : {Case{1, "2:4,2:4", true}, Case{4, "2:4", true}, Case{7, "2:4", false}}) {
        phases.clear();
        bossKind(c.kind);
        BattleMainScene* scene = battleOf(1002, c.enemies);
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(stepUntilPhase("turnStartInit")) << c.kind;
        // Five more seconds are played after the turn start, so that a second continuation
        // arriving late would show in the counts.
        frames.stepSeconds(5.0f);
        EXPECT_EQ(std::count(phases.begin(), phases.end(), "turnStartInit"), 1) << c.kind;
        // A banner takes the place of the walk: such a wave passes through intervalBossEncountEnd
        // and logs no intervalMovement. Kind 7 has no banner and walks in as a plain wave does.
        EXPECT_EQ(std::count(phases.begin(), phases.end(), "intervalBossEncountEnd"), c.banner ? 1 : 0) << c.kind;
        EXPECT_EQ(saw("intervalMovement"), !c.banner) << c.kind;
        EXPECT_EQ(scene->childByName(S::kEncountLWFName), nullptr);
        scene->removeFromParent();
    }
}

TEST_F(BattleIntervalTest, ABossWaveWhoseEnemiesAreNoBossesStartsTheBannerItself) {
    setTutorialStep(6);
    BattleMainScene* scene = battleOf(1002, "1:2");
    ASSERT_NE(scene, nullptr);
    // The wave is marked a boss wave while none of its enemies is a boss.
    ValueMap enemies = fixtureTable("master/enemy_master.json");
    ASSERT_TRUE(stepUntilPhase("intervalInit"));
    // Halts the interval that has just begun, so that it does not run on while the battle
    // underneath is exchanged.
    scene->setSceneState(nullptr);
    // The order matters: the battle is loaded while enemy 2 is a boss of kind 1, and only then
    // does the fixture's table return. The wave's boss type is still set afterwards, which the
    // last assertion before the phase makes sure of.
    bossKind(1);
    loadBattle(1002, "2:4");
    for (const auto& [id, status] : EnemyBattleManager::getOrCreate()->getCharacterStatus(BattleBase::kCharaTypeEnemy)) {
        (void)status;
        ASSERT_TRUE(EnemyBattleManager::getOrCreate()->isBoss(BattleBase::kCharaTypeEnemy, id));
    }
    load<EnemyMaster>(enemies);
    ASSERT_NE(static_cast<int>(EnemyBattleManager::getOrCreate()->getBossTypeByNowBattle()), 0);
    scene->setSceneState(&S::intervalBossEncount);
    ASSERT_TRUE(stepUntilPhase("turnStartInit"));
    EXPECT_EQ(std::count(phases.begin(), phases.end(), "intervalBossEncountEnd"), 1);
}

TEST_F(BattleIntervalTest, EachTrainJointBumpsItsRowOncePerWalk) {
    setTutorialStep(6);
    BattleMainScene* scene = battleOf(5101, "1:1");
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(stepUntilPhase("intervalMovement"));
    std::map<Character*, int> jumps;
    std::vector<Character*> riders = {
        scene->getCharacter(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId)};
    for (const auto& [id, status] : BattleManager::getOrCreate()->getCharacterStatus(BattleBase::kCharaTypeParty)) {
        riders.push_back(scene->getCharacter(BattleBase::kCharaTypeParty, id));
    }
    // A bump lifts a rider above its row's height and lets it down again.
    std::map<Character*, bool> up;
    frames.stepUntil([&] {
        for (Character* rider : riders) {
            const float rowY = scene->getCharacterPosition(rider->getCharaType(), rider->getPositionId()).y;
            const float lift = rider->positionY() - rowY;
            // Two thresholds keep one bump from counting twice: a lift above 5 counts, and the
            // next can count only after the rider has dropped below 1. Lifts of 0, 6, 4, 7, 0 are
            // therefore one jump, as the dip to 4 does not end it.
            if (!up[rider] && lift > 5.0f) ++jumps[rider];
            if (lift > 5.0f) up[rider] = true;
            if (lift < 1.0f) up[rider] = false;
        }
        return saw("turnStartInit");
    });
    EXPECT_EQ(scene->getTrainJumpFlags(), (std::map<int, int>{{0, 0}, {1, 0}, {2, 0}, {3, 0}})) << "every joint passed";
    for (Character* rider : riders) {
        EXPECT_EQ(jumps[rider], 1) << "chara type " << rider->getCharaType() << " at x " << rider->positionX();
    }
}

TEST_F(BattleIntervalTest, APossessingCommanderPutsItsPoseAwayBeforeTheWalk) {
    setTutorialStep(6);
    BattleMainScene* scene = battleOf(1002, "1:2");
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(stepUntilPhase("intervalInit"));
    Character* commander = scene->getCharacter(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId);
    ASSERT_NE(commander, nullptr);
    commander->viewQuestLimitTurn(3);
    ASSERT_TRUE(frames.stepUntil([&] { return commander->isPlayingPossess(); }, 30));
    phases.clear();
    // Entered while the pose still plays, the phase leaves the scene without a state, and the walk
    // waits until the pose has closed. The count at the end makes sure that the closing leads on
    // once and not twice.
    scene->setSceneState(&S::intervalInit);
    frames.step();
    EXPECT_EQ(scene->getSceneState(), nullptr) << "the pose closes first";
    EXPECT_FALSE(saw("intervalMovement"));
    ASSERT_TRUE(stepUntilPhase("intervalMovement", 30 * 5));
    EXPECT_EQ(std::count(phases.begin(), phases.end(), "intervalMovement"), 1) << "one continuation";
}

// ---- the deathblow

TEST_F(BattleIntervalTest, WithoutAnUndyingMemberOrOnALostDrawNothingIsHeldAndLaterWavesMayTry) {
    BattleMainScene* scene = walkTo(1002, "1:2", "intervalInit");
    ASSERT_NE(scene, nullptr);
    // No tutorial step is set here, so the phase is offered. It finds no undying member and passes
    // on to the walk.
    ASSERT_TRUE(stepUntilPhase("intervalMovement"));
    EXPECT_TRUE(saw("intervalDeathblow")) << "offered past the tutorial";
    EXPECT_EQ(scene->getDeathblow(), nullptr) << "nobody undying";

    undyingMember();
    // The draw runs from 1 to 100. 51 loses here and 50 wins in the tests below, so the chance is
    // 50 in 100.
    scriptDraw(51, 1, 100);
    phases.clear();
    // The first try held no deathblow, so the same battle may enter the phase again. Losing the
    // draw also leaves none and goes straight to the walk.
    scene->setSceneState(&S::intervalDeathblow);
    frames.step();
    EXPECT_EQ(scene->getDeathblow(), nullptr) << "the draw was lost";
    EXPECT_EQ(scene->getSceneState(), &S::intervalMovement);
}

TEST_F(BattleIntervalTest, OneDeathblowPerBattleTakesThirtyPercentAtMostAndTheMissWalksOn) {
    undyingMember();
    // The damage adds magic from two places: 10 from the player's status and 20 from the equipped
    // avatar. The equipment names the owned avatar by its u_id 7, and that one leads to avatar 1
    // in the master, where the 20 stands.
    load<UserStatus>(ValueMap{{"1", Value(questtest::row({{"magic", Value(10)}, {"own_id", Value(1001)}}))}});
    load<AvatarMaster>(ValueMap{{"1", Value(ValueMap{{"avatar_id", Value(1)}, {"magic", Value(20)}})}});
    load<UserAvatar>(ValueMap{{"7", Value(ValueMap{{"u_id", Value(7)}, {"avatar_id", Value(1)}, {"base_avatar_id", Value(1)}})}});
    load<UserAvatarEquipment>(ValueMap{{"1", Value(ValueMap{{"weapon_u_id", Value(7)}, {"own_id", Value(1001)}})}});
    ASSERT_EQ(UserAvatarEquipment::getOrCreate()->getTotalMagic(), 20);

    BattleMainScene* scene = battleOf(1002, "1:2,1:2");
    ASSERT_NE(scene, nullptr);
    BattleManager* manager = BattleManager::getOrCreate();
    CharacterStatus* undying = manager->getCharacterStatus(BattleBase::kCharaTypeParty, 2);
    ASSERT_NE(undying, nullptr);
    ASSERT_EQ(undying->getCharacterId(), 3u);
    scriptDraw(50, 1, 100);
    ASSERT_TRUE(stepUntilPhase("intervalDeathblow"));
    frames.step();
    BattleMainScene::IntervalDeathblowImpl* blow = scene->getDeathblow();
    ASSERT_NE(blow, nullptr);
    EXPECT_EQ(blow->getChosenUniqueId(), 2);
    EXPECT_EQ(blow->getChosenAttack(), undying->getBaseAttack());

    // The damage of the fixture player's magic 10 and avatar magic 20 with the member's own attack.
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    CharacterStatus* big = rules->getCharacterStatus(BattleBase::kCharaTypeEnemy, 1);
    CharacterStatus* small = rules->getCharacterStatus(BattleBase::kCharaTypeEnemy, 2);
    ASSERT_TRUE(big && small);
    // Two sizes of enemy for the two sides of the limit. 30 percent of 1,000 is 300, which caps
    // the small one, while the big one could lose up to 3,000 and so shows the sum of magic and
    // attack if that is lower.
    big->setHpMax(10000);
    big->setHp(10000);
    small->setHpMax(1000);
    small->setHp(1000);
    // Called directly, without the prompt, so the damage is checked apart from the timing of a
    // tap.
    blow->damageToEnemy();
    using Impl = BattleMainScene::IntervalDeathblowImpl;
    EXPECT_EQ(10000 - big->getHp(), Impl::blowDamage(10000, 10, 20, blow->getChosenAttack()));
    EXPECT_EQ(1000 - small->getHp(), 300);
    EXPECT_EQ(BattleManager::getOrCreate()->getCharacterStatus(BattleBase::kCharaTypeEnemy, 2)->getHp(), 700)
        << "the scene's copy follows";
    // Health is put back so that the miss below can be seen to take nothing.
    big->setHp(10000);
    small->setHp(1000);

    // A miss: no damage, the normal walk, and no deathblow in a later wave.
    scene->setAutoButton(true);
    ASSERT_FLOAT_EQ(scene->getPlaySpeed(), 3.0f);
    ActionButtonLWF* prompt = nullptr;
    // The prompt appears some frames into the deathblow and is recognised by its type among the
    // scene's children.
    ASSERT_TRUE(frames.stepUntil([&] {
        for (engine::Node* child : scene->children()) {
            if (auto* found = dynamic_cast<ActionButtonLWF*>(child)) prompt = found;
        }
        return prompt != nullptr;
    }));
    EXPECT_FLOAT_EQ(prompt->getTotalTime(), 2.0f);
    // The prompt allows 2 seconds. Counted at triple speed they would be over after about 0.67 s,
    // so time left after 1.9 s shows that the play speed does not shorten the player's chance.
    frames.stepSeconds(1.9f);
    EXPECT_GT(prompt->getRemainingTime(), 0.0f) << "real seconds at triple speed";
    EXPECT_FALSE(saw("intervalMovement"));
    // Nobody taps, so the miss comes from the prompt's time running out.
    ASSERT_TRUE(stepUntilPhase("intervalMovement"));
    EXPECT_EQ(big->getHp(), 10000);
    EXPECT_EQ(small->getHp(), 1000);
    ASSERT_TRUE(stepUntilPhase("turnStartInit"));

    phases.clear();
    // The spent deathblow is still held after the miss, unlike after a lost draw, which leaves
    // none. A later interval in this battle therefore goes straight to the walk.
    scene->setSceneState(&S::intervalInit);
    frames.step();
    EXPECT_EQ(scene->getSceneState(), &S::intervalMovement) << "a battle offers one deathblow";
    EXPECT_EQ(scene->getDeathblow(), blow);
}

TEST_F(BattleIntervalTest, TheBlowTakesThirtyPercentAtMost) {
    using Impl = BattleMainScene::IntervalDeathblowImpl;
    // magic 10, avatar magic 20, attack 500: (10 + 20) x 5 + 500 = 650.
    EXPECT_EQ(Impl::blowDamage(10000, 10, 20, 500), 650) << "min(3000, 650)";
    EXPECT_EQ(Impl::blowDamage(1000, 10, 20, 500), 300) << "min(300, 650)";
    // There is no least damage of 1: with no magic and no attack the sum is 0, and so is the blow.
    EXPECT_EQ(Impl::blowDamage(3, 0, 0, 0), 0);
}

TEST_F(BattleIntervalTest, ACheerIsNamedForEveryGender) {
    using Impl = BattleMainScene::IntervalDeathblowImpl;
    EXPECT_STREQ(Impl::cheerMotion(0), "joy2");
    EXPECT_STREQ(Impl::cheerMotion(1), "hurray2");
    EXPECT_STREQ(Impl::cheerMotion(2), "joy2") << "any other gender still reaches the pick-up";
}

// The top HUD's controls in world space, as one box.
engine::Rect topHudBounds(BattleMainScene* scene) {
    engine::Rect hud;
    bool first = true;
    for (engine::Node* child : scene->getBaseLayerTop()->children()) {
        if (!child->isVisible()) continue;
        const engine::Rect box = child->boundingBox();
        const engine::Vec2 a = child->parent()->toWorldSpace(box.origin);
        const engine::Vec2 b = child->parent()->toWorldSpace({box.maxX(), box.maxY()});
        // Both corners are converted and then sorted by min and abs, so a parent that mirrors its
        // children still gives a box of positive size.
        const engine::Rect world(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
        // The first box is taken as it is. Joining it to the empty rectangle would stretch the
        // result to the origin and put the HUD's lower edge at 0.
        hud = first ? world : hud.unionWith(world);
        first = false;
    }
    return hud;
}

// The witch of quest 5103 stands in the back row, whose place the position file sets high; her
// movie is far taller than a member's, and MENU must stay hers to tap past.
TEST_F(BattleIntervalTest, BossesStandBelowTheTopHud) {
    BattleMainScene* scene = walkTo(5103, "2:3,1:1", "inputStart");
    ASSERT_NE(scene, nullptr);
    frames.stepSeconds(0.5f);
    const engine::Rect hud = topHudBounds(scene);
    ASSERT_GT(hud.size.height, 0.0f);
    EXPECT_LE(hud.minY(), scene->getTopHudBottom() + 0.5f) << "the HUD's line is its lower edge";
    // Enemies without a boss view are skipped in the loop, so they are counted: the expected 2
    // makes sure that both were really measured.
    int bosses = 0;
    for (int id : {1, 2}) {
        Character* enemy = scene->getCharacter(BattleBase::kCharaTypeEnemy, id);
        ASSERT_NE(enemy, nullptr);
        if (!enemy->getBossCharaView()) continue;
        ++bosses;
        const engine::Rect boss = enemy->getViewBounds();
        EXPECT_LE(boss.maxY(), hud.minY() + 0.5f) << "enemy " << id << " reaches into the HUD";
        EXPECT_EQ(enemy->position(), scene->getCharacterPosition(BattleBase::kCharaTypeEnemy, enemy->getPositionId()))
            << "it stands at its (lowered) place";
    }
    EXPECT_EQ(bosses, 2);
    const engine::Vec2 menu = support::TouchInjector::centreOnScreen(scene->getMenuButton());
    for (int id : {1, 2}) {
        EXPECT_FALSE(scene->getCharacter(BattleBase::kCharaTypeEnemy, id)->getViewBounds().contains(menu)) << id;
    }
    support::RenderShots shots;
    shots.shoot(frames, "battle", "boss-below-hud");
}

// The head that flies off is cut from the member's own picture: the cut lies inside the picture
// and holds the drawn head, and the frame shows it where the head sprite is.
TEST_F(BattleIntervalTest, TheDeathblowsFlyingHeadIsTheMembersHead) {
    undyingMember();
    BattleMainScene* scene = battleOf(1002, "1:2,1:2");
    ASSERT_NE(scene, nullptr);
    // 50 wins the draw, so the phase holds a deathblow whose head can be examined.
    scriptDraw(50, 1, 100);
    ASSERT_TRUE(stepUntilPhase("intervalDeathblow"));
    frames.step();
    BattleMainScene::IntervalDeathblowImpl* blow = scene->getDeathblow();
    ASSERT_NE(blow, nullptr);
    engine::Sprite* head = blow->getHead();
    ASSERT_NE(head, nullptr);
    const engine::Texture* picture = head->texture();
    ASSERT_NE(picture, nullptr);
    const engine::Rect cut = head->textureRect();
    EXPECT_GE(cut.minX(), 0.0f);
    EXPECT_GE(cut.minY(), 0.0f);
    EXPECT_LE(cut.maxX(), picture->pixelSize().width);
    EXPECT_LE(cut.maxY(), picture->pixelSize().height);
    int drawn = 0;
    // Counts the pixels of the cut that are not fully transparent. More than half of its area must
    // be drawn, so a cut of 40 by 30 needs over 600 of them.
    for (int y = static_cast<int>(cut.minY()); y < static_cast<int>(cut.maxY()); ++y) {
        for (int x = static_cast<int>(cut.minX()); x < static_cast<int>(cut.maxX()); ++x) drawn += picture->pixelAt(x, y).a > 0;
    }
    EXPECT_GT(drawn, cut.size.width * cut.size.height / 2) << "the cut holds the head, not the empty margin";

    // The head is hidden at first, so the picture is taken only after it has become visible and
    // has flown for a moment.
    ASSERT_TRUE(frames.stepUntil([&] { return head->isVisible(); }, 30));
    frames.stepSeconds(0.2f);
    support::RenderShots shots;
    shots.shoot(frames, "battle", "deathblow-head");
    // The middle of the cut turns about itself: whatever the angle, the frame shows its colour there.
    const engine::Color4 middle = picture->pixelAt(static_cast<int>(cut.midX()), static_cast<int>(cut.midY()));
    const engine::Vec2 centre = head->parent()->toWorldSpace(head->position());
    const engine::Color4 shown = shots.pixelAt(centre);
    // The differences of the three channels are added up, which leaves room for blending and
    // rounding: 10 off in each still passes with 30, while 11 in each does not.
    EXPECT_LE(std::abs(shown.r - middle.r) + std::abs(shown.g - middle.g) + std::abs(shown.b - middle.b), 30)
        << "shown " << int(shown.r) << "," << int(shown.g) << "," << int(shown.b);
}

}  // namespace
