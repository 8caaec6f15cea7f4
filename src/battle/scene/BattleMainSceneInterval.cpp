// BattleMainScene's interval between waves: the walk to the next group of enemies, the boss
// encounter, the train's bumps and the wave counter.
#include <cmath>
#include <vector>

#include "battle/rules/BattleManager.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/rules/EnemyBattleManager.h"
#include "battle/rules/EsotericStatus.h"
#include "battle/scene/BattleMainScene.h"
#include "battle/scene/IntervalDeathblowImpl.h"
#include "battle/view/BattleCount.h"
#include "battle/view/BattleCountLWF.h"
#include "battle/view/BigBossEncountLWF.h"
#include "battle/view/BossBattleLWF.h"
#include "battle/view/BossEncountLWF.h"
#include "battle/view/Character.h"
#include "battle/view/EvilBattleStartLWF.h"
#include "battle/view/EvilEncountLWF.h"
#include "battle/view/IntrusionBattleStartLWF.h"
#include "battle/view/IntrusionEncountLWF.h"
#include "battle/view/LimitLabel.h"
#include "engine/Invoke.h"
#include "engine/Jump.h"
#include "engine/Move.h"
#include "engine/RandomSource.h"
#include "engine/Series.h"
#include "ui/FieldSituation.h"

namespace {

// These match the number from getBossTypeByNowBattle. isBossWave tests them as a range, so they
// have to stay contiguous from the first to the last.
constexpr int kBossTypeBoss = 1;
constexpr int kBossTypeIntrusion = 2;
constexpr int kBossTypeBigBoss = 3;
constexpr int kBossTypeEvil = 4;
// Past this tutorial step the deathblow may be offered.
constexpr int kDeathblowTutorialStep = 6;
// Boss type 3 pushes the party up to 3 x 5 points past their places; they step back at 15 points per t.
constexpr float kBigBossPushStep = 5.0f;
// The factor is drawn per character from 0 to 3, which gives a push of 0, 5, 10 or 15 points.
constexpr int kBigBossPushMax = 3;
// The step back lasts distance x t / 15, so a push of 15 points takes t and one of 5 points takes
// a third of it.
constexpr float kBigBossStepBack = 15.0f;
// Lets the arrival find and stop a walk that is still running.
constexpr int kBossWalkTag = 38;
constexpr float kTrainJumpTime = 0.3f;
constexpr float kTrainJumpHeight = 10.0f;
// The train's joints pass under the party as a car's x crosses these windows (open intervals),
// in joint order.
constexpr float kTrainJointWindows[4][2] = {{-600, -570}, {-670, -640}, {-720, -690}, {-750, -720}};

// Both ends count: 1 and 4 are boss waves, 0 and 5 are not.
bool isBossWave(int bossType) { return bossType >= kBossTypeBoss && bossType <= kBossTypeEvil; }

}  // namespace

// Starts the interval: from the second battle on it loads the new opponents into the scene, then
// it copies the turn counters and picks a route. A boss wave goes to intervalBossEncount, others
// to the deathblow or straight to intervalMovement, and the routes lead on to turnStartInit.
void BattleMainScene::intervalInit() {
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    BattleManager* manager = BattleManager::getOrCreate();
    if (rules->getNowBattleNum() > 1) {
        // Called before the view types and statuses are read from the rules below.
        rules->setBeginBattleData();
        const auto esoterics = manager->getEsotericStatus();
        // Stays at four zeros when the enemy side has no esoteric. The values are used for the
        // opposing commander's view only.
        std::vector<int> opposingParts = {0, 0, 0, 0};
        if (auto it = esoterics.find(BattleBase::kSideTypeEnemy); it != esoterics.end() && it->second) {
            opposingParts = {it->second->getAvatarId1(), it->second->getAvatarId2(), it->second->getAvatarId3(),
                             it->second->getAvatarId4()};
        }
        const auto views = rules->getEnemyCharaViewTypes();
        // Only the opposing side is replaced; the party's and own commander's statuses are left as
        // they are.
        for (BattleBase::CharaType type : {BattleBase::kCharaTypeEnemy, BattleBase::kCharaTypeOpposingCommander}) {
            std::map<int, PHPDefine::CharaViewType> typeViews;
            // A side without view types keeps an empty map, and its characters then fall back to
            // view type 0.
            if (auto it = views.find(type); it != views.end()) typeViews = it->second;
            const BattleManagerBase::StatusTypeMap statuses = rules->getCharacterStatus(type);
            manager->setCharaViewTypes(type, typeViews);
            // The qualified name calls the base class's version directly, whatever BattleManager
            // itself declares under that name.
            manager->BattleManagerBase::setCharacterStatus(type, statuses);
            for (const auto& [uniqueId, status] : statuses) {
                Character* node = getCharacter(type, uniqueId);
                // The manager already has the whole status map by now; only the view update is
                // skipped for a missing node or status.
                if (!node || !status) continue;
                const int viewType = typeViews.count(uniqueId) ? static_cast<int>(typeViews.at(uniqueId)) : 0;
                node->setCharacterStatus(*status, viewType, createFrameRate(),
                                         type == BattleBase::kCharaTypeOpposingCommander ? opposingParts
                                                                                         : std::vector<int>{0, 0, 0, 0});
            }
        }
    }
    // These copies are made for the first battle too, as they stand outside the block above.
    manager->setBattleTurn(rules->getBattleTurn());
    manager->setSpeedChallengeTurnMax(rules->getSpeedChallengeTurnMax());
    manager->setIsTimeLimit(rules->getIsTimeLimit());
    manager->setIsChallengeFailed(rules->getIsChallengeFailed());
    if (getBattleCount()) getBattleCount()->setNum(rules->getNowBattleNum());
    const bool boss = isBossWave(static_cast<int>(rules->getBossTypeByNowBattle()));
    // Hidden for each interval; the boss arrival may show it again with the new wave's limit.
    if (getLimitLabel()) getLimitLabel()->setVisible(false);

    // Captures the boss flag by value, as it may run from an animation callback after this method
    // has returned. The order of the tests matters: a boss wave takes precedence over the
    // deathblow. A deathblow_ already set means it was offered before, so the walk follows
    // directly, and otherwise the tutorial step must be 7 or more.
    auto continuation = [this, boss] {
        if (boss) return setSceneState(&BattleMainScene::intervalBossEncount);
        if (deathblow_) return setSceneState(&BattleMainScene::intervalMovement);
        if (getTutorialMainStep() > kDeathblowTutorialStep) return setSceneState(&BattleMainScene::intervalDeathblow);
        setSceneState(&BattleMainScene::intervalMovement);
    };
    // An avatar holding a pose puts it away, or one on a wet stage opens its umbrella, before the
    // walk; the first such character carries the walk on.
    bool handedOver = false;
    for (const auto& [type, byId] : characters_) {
        for (const auto& [uniqueId, node] : byId) {
            // This break leaves only the inner loop, so the flag is tested once more behind it.
            // With two characters carrying the continuation, the next state would be set twice.
            if (handedOver) break;
            if (node->isPlayingPossess()) {
                node->playPossessClose(continuation);
                handedOver = true;
                setSceneState(nullptr);
            } else if (node->isNeedUmbrella() && !node->isPlayingUmbrella()) {
                node->playUmbrellaOpen(continuation);
                handedOver = true;
                setSceneState(nullptr);
            }
        }
        if (handedOver) break;
    }
    // Nobody had anything to put away or open, so the route is taken at once.
    if (!handedOver) continuation();
}

// Scrolls the field and walks everyone to their places in the same time d, then shows the wave
// counter and starts the turn.
void BattleMainScene::intervalMovement() {
    const float d = getDuration(kScrollDefaultDuration);
    startIntervalScroll(d, 1.0f);
    BattleManager* manager = BattleManager::getOrCreate();
    for (const auto& [type, byId] : characters_) {
        const auto charaType = static_cast<BattleBase::CharaType>(type);
        for (const auto& [uniqueId, node] : byId) {
            if (!manager->isCharacterExist(charaType, uniqueId)) continue;
            const engine::Vec2 place = getCharacterPosition(charaType, node->getPositionId());
            std::vector<engine::TimedAction*> steps;
            if (charaType == BattleBase::kCharaTypeOwnCommander || charaType == BattleBase::kCharaTypeParty) {
                // A plain pointer copy that the lambda below can capture.
                Character* walker = node;
                // By an offset, so that a train's bump on the way adds to the walk.
                steps.push_back(engine::Move::by(d, place - walker->position()));
                // Looked up at the start of the walk and captured, so the waiting animation at its
                // end uses the pose as it was then.
                const bool pose = isSkillPose(manager->getCharacterStatus(charaType, uniqueId));
                walker->playRun();
                steps.push_back(engine::Invoke::create([walker, pose] { walker->playAttackWait(pose); }));
            } else {
                if (charaType == BattleBase::kCharaTypeEnemy) {
                    // The enemy is put at its final height before it is shown, so the move that
                    // follows only changes its x.
                    node->setPositionY(place.y);
                    node->setVisible(true);
                    node->viewHpGauge();
                }
                // Characters other than the own commander and the party move to an absolute place;
                // the train's bumps are not played on them.
                steps.push_back(engine::Move::to(d, place));
            }
            node->runAction(engine::Series::create(steps));
        }
    }
    intervalTrainSetJump();
    runDelayTimeCallbackAction(d, [this] {
        // The joint check stops with the walk, so no bump starts during the turn.
        if (getSituationType() == BattleBase::kSituationTypeTrain) unschedule(kTrainJumpKey);
        EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
        // Without a counter view there is no callback to wait for, so the turn starts directly.
        if (!battleCountLWF_) return setSceneState(&BattleMainScene::turnStartInit);
        battleCountLWF_->start(rules->getNowBattleNum(), rules->getBattleNumMax(),
                               [this] { setSceneState(&BattleMainScene::turnStartInit); });
    });
    // The delayed callback above sets the next state when the walk is over.
    setSceneState(nullptr);
}

// Makes the party hop as the train's joints pass below. A joint's flag is -1 while waiting, 1 when
// its hop is due and 0 once played. A car at x = -580 sets joint 0 to 1, the hop plays and the
// flag drops to 0, so at x = -590, still inside the window, nothing more happens.
void BattleMainScene::intervalTrainSetJump() {
    if (getSituationType() != BattleBase::kSituationTypeTrain || !situationPresenter_.getField()) return;
    for (int joint = 0; joint < 4; ++joint) trainJumpFlags_[joint] = -1;
    schedule(
        [this](float) {
            // Tested again on each call, since the field may have gone after the check was
            // scheduled.
            if (!situationPresenter_.getField()) return;
            for (engine::Sprite* car : situationPresenter_.getField()->getSprites()) {
                const float x = car->positionX();
                for (int joint = 0; joint < 4; ++joint) {
                    if (x > kTrainJointWindows[joint][0] && x < kTrainJointWindows[joint][1] &&
                        trainJumpFlags_[joint] == -1) {
                        trainJumpFlags_[joint] = 1;
                    }
                }
            }
            // The offset is zero, so a hop ends where it began and leaves the result of the walk
            // unchanged. It serves as a pattern: each character runs its own clone.
            engine::Jump* jump = engine::Jump::by(kTrainJumpTime, {0, 0}, kTrainJumpHeight, 1);
            for (int joint = 0; joint < 4; ++joint) {
                if (trainJumpFlags_[joint] != 1) continue;
                // Cleared to 0 and not to -1, which keeps the joint from hopping again until the
                // next interval resets the flags.
                trainJumpFlags_[joint] = 0;
                // The last joint belongs to the own commander alone.
                if (joint == 3) {
                    if (Character* commander = getCharacter(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId)) {
                        commander->runAction(jump->clone());
                    }
                    continue;
                }
                // Joints 0 to 2 pass under the front, middle and rear rows of the party.
                for (const auto& [uniqueId, member] : characters_[BattleBase::kCharaTypeParty]) {
                    // The position types of the three rows are 1 to 3, one more than the joint's
                    // index.
                    if (static_cast<int>(member->getPositionType()) == joint + 1) member->runAction(jump->clone());
                }
            }
        },
        0, kTrainJumpKey);
}

// The walk for a boss wave, 1.5 times as long as the plain one. The encounter banner appears
// halfway and its callback brings the enemies in. With a default duration of 2, t is 3, the banner
// comes at 1.5, and the enemies take another 1.5 to reach their places.
void BattleMainScene::intervalBossEncount() {
    setSceneState(nullptr);
    // Both flags are reset for each boss wave; they let the battle banner and the end of the
    // encounter run once.
    bossEncountEnded_ = false;
    bossBattleStarted_ = false;
    const float t = getDuration(kScrollDefaultDuration) * 1.5f;
    startIntervalScroll(t, 1.5f);
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    BattleManager* manager = BattleManager::getOrCreate();
    const int bossType = static_cast<int>(rules->getBossTypeByNowBattle());
    for (BattleBase::CharaType type : {BattleBase::kCharaTypeOwnCommander, BattleBase::kCharaTypeParty}) {
        for (const auto& [uniqueId, node] : characters_[type]) {
            if (!manager->isCharacterExist(type, uniqueId)) continue;
            engine::Vec2 target = getCharacterPosition(type, node->getPositionId());
            if (bossType == kBossTypeBigBoss) {
                // Drawn separately for each character, so the row is pushed unevenly. The arrival
                // brings everyone back to their places.
                target.x += kBigBossPushStep * static_cast<float>(engine::RandomSource::shared().uniformInt(
                                                   0, kBigBossPushMax, kRandomStream));
            }
            Character* walker = node;
            const bool pose = isSkillPose(manager->getCharacterStatus(type, uniqueId));
            engine::Action* walk = engine::Series::create(
                {engine::Move::by(t, target - walker->position()), engine::Invoke::create([walker, pose] { walker->playAttackWait(pose); })});
            // The tag covers the move together with the closing pose, so stopping it cancels both.
            walk->setTag(kBossWalkTag);
            walker->runAction(walk);
            walker->playRun();
        }
    }
    runDelayTimeCallbackAction(t * 0.5f, [this, t, bossType] {
        EncountLWFBase* encount = nullptr;
        BossBattleLWFBase* battleStart = nullptr;
        switch (bossType) {
            // intervalInit comes here for types 1 to 4 only, so the default branch serves type 4.
            case kBossTypeBoss: encount = BossEncountLWF::create(); battleStart = BossBattleLWF::create(); break;
            case kBossTypeIntrusion:
                encount = IntrusionEncountLWF::create();
                battleStart = IntrusionBattleStartLWF::create();
                break;
            case kBossTypeBigBoss: encount = BigBossEncountLWF::create(); battleStart = BossBattleLWF::create(); break;
            default: encount = EvilEncountLWF::create(); battleStart = EvilBattleStartLWF::create(); break;
        }
        const engine::Vec2 centre(contentSize().width / 2, contentSize().height / 2);
        if (encount) {
            encount->setPosition(centre);
            // Added under a name so that intervalBossEncountEnd can remove it.
            addChild(encount, 9, kEncountLWFName);
        }
        if (battleStart) {
            battleStart->setPosition(centre);
            // Added now but not started; startBossBattleBanner looks it up by name and plays it.
            addChild(battleStart, 9, kBossBattleLWFName);
        }
        if (getSituationType() == BattleBase::kSituationTypeTrain) unschedule(kTrainJumpKey);
        const int speedMax = BattleManager::getOrCreate()->getSpeedChallengeTurnMax();
        // Runs when the encounter banner calls back, or at once if there is no banner. It settles
        // the own side in place and walks the enemies in.
        auto arrival = [this, t] {
            EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
            BattleManager* manager = BattleManager::getOrCreate();
            bool anyBoss = false;
            for (const auto& [type, byId] : characters_) {
                const auto charaType = static_cast<BattleBase::CharaType>(type);
                for (const auto& [uniqueId, node] : byId) {
                    if (!manager->isCharacterExist(charaType, uniqueId)) continue;
                    Character* arriving = node;
                    arriving->setVisible(true);
                    arriving->viewHpGauge();
                    const engine::Vec2 place = getCharacterPosition(charaType, arriving->getPositionId());
                    const bool pose = isSkillPose(manager->getCharacterStatus(charaType, uniqueId));
                    if (charaType == BattleBase::kCharaTypeOwnCommander || charaType == BattleBase::kCharaTypeParty ||
                        charaType == BattleBase::kCharaTypeFriend) {
                        // A short banner ends the walk early: whoever is not in place yet goes
                        // straight there, at the same pace as those stepping back.
                        const float dx = arriving->positionX() - place.x;
                        // A positive dx means the character stands past its place, a running walk
                        // that it may not have arrived. With t = 3 and a push of 10 points, the
                        // way back takes 10 x 3 / 15 = 2. The duration uses the absolute value
                        // because a character still on its way can have a negative dx.
                        const bool walking = arriving->actionByTag(kBossWalkTag) != nullptr;
                        if (dx > 0 || walking) {
                            // The old walk must end first, or two moves would pull at the same
                            // character and its closing pose would cut in.
                            arriving->stopActionByTag(kBossWalkTag);
                            arriving->runAction(engine::Series::create(
                                {engine::Move::to(std::abs(dx) * t / kBigBossStepBack, place),
                                 engine::Invoke::create([arriving, pose] { arriving->playAttackWait(pose); })}));
                        }
                        continue;
                    }
                    const bool isBoss = rules->isBoss(charaType, uniqueId);
                    anyBoss = anyBoss || isBoss;
                    arriving->playWalk();
                    arriving->runAction(engine::Series::create(
                        {engine::Move::to(t * 0.5f, place), engine::Invoke::create([this, arriving, isBoss, pose] {
                             // Ordinary enemies just take their stance. A boss plays its appeal
                             // first, and the battle banner starts when that is over.
                             if (!isBoss) return arriving->playAttackWait(pose);
                             arriving->playAppeal([this, arriving, pose] {
                                 startBossBattleBanner();
                                 arriving->playAttackWait(pose);
                             });
                         })}));
                }
            }
            const int speedMax = manager->getSpeedChallengeTurnMax();
            // Shown only when a limit is set and not yet exceeded: with a limit of 5 the label
            // appears at turn 5 but not at turn 6.
            if (speedMax >= 1 && speedMax >= manager->getBattleTurn() && getLimitLabel()) {
                getLimitLabel()->setVisible(true);
                getLimitLabel()->setValue(BattleBase::kQuestLimitTypeTurn, speedMax);
            }
            // A boss wave without a boss has nobody to appeal: the banner starts once the wave stands.
            if (!anyBoss) runDelayTimeCallbackAction(t * 0.5f, [this] { startBossBattleBanner(); });
        };
        if (!encount) return arrival();
        // A negative limit is raised to 0 before the cast, which would otherwise turn it into a
        // huge unsigned number.
        encount->start(arrival, static_cast<unsigned>(std::max(0, speedMax)), 0);
    });
    // Runs before the delayed callback above, so the joints are watched for the first half of the
    // walk, until the banner appears.
    intervalTrainSetJump();
}

// One of two ways out of the deathblow: it skips the walk and opens the turn.
void BattleMainScene::startTurnAfterDeathblow() { setSceneState(&BattleMainScene::turnStartInit); }

// The other way out. It resumes at the walk and not at intervalInit, so the wave's data is not
// loaded a second time.
void BattleMainScene::continueIntervalAfterDeathblow() { setSceneState(&BattleMainScene::intervalMovement); }

void BattleMainScene::startBossBattleBanner() {
    // Several bosses appeal one after another; the banner plays once for all of them.
    if (bossBattleStarted_) return;
    bossBattleStarted_ = true;
    auto* banner = childByName<BossBattleLWFBase>(kBossBattleLWFName);
    // Without a banner nothing would call back, so the encounter is ended directly.
    if (!banner) return setSceneState(&BattleMainScene::intervalBossEncountEnd);
    banner->start([this] { setSceneState(&BattleMainScene::intervalBossEncountEnd); });
}

void BattleMainScene::intervalBossEncountEnd() {
    if (bossEncountEnded_) return setSceneState(nullptr);
    // Set before the state changes, so that a repeated entry stops at the test above and does not
    // queue the tutorial event again.
    bossEncountEnded_ = true;
    // Both banners are removed before the turn opens; the next boss wave adds new ones under the
    // same names.
    removeChildByName(kEncountLWFName, true);
    removeChildByName(kBossBattleLWFName, true);
    setSceneState(&BattleMainScene::turnStartInit);
    tutorial_.enqueueEvent(BattleTutorialProcessor::kEventBossEncountEnd);
}

void BattleMainScene::intervalDeathblow() {
    setSceneState(nullptr);
    // The scene owns the object, which keeps it alive while its action plays. It stays set after a
    // successful init, and intervalInit reads that as already offered.
    deathblow_ = std::make_unique<IntervalDeathblowImpl>(this, BattleManager::getOrCreate());
    if (deathblow_->init()) return deathblow_->startAction();
    // A failed init clears the pointer, so a later interval can try again, and this one goes on
    // with the ordinary walk.
    deathblow_.reset();
    setSceneState(&BattleMainScene::intervalMovement);
}
