// BattleMainScene's result phase: a cleared wave or stage, the hand-over of the statistics to the
// result screen, the game over with its report, and the way back to the quest map.
#include "battle/rules/BattleManager.h"
#include "battle/rules/EnemyBattleManager.h"
#include "battle/rules/PlayerBattleManager.h"
#include "battle/scene/BattleMainScene.h"
#include "battle/view/Character.h"
#include "battle/view/GameOverLWF.h"
#include "battle/view/StageClearLWF.h"
#include "core/HttpRequestCover.h"
#include "core/SceneFactory.h"
#include "data/user/UserQuestEntry.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/Series.h"
#include "quest/StageSelectScene.h"
#include "quest/StoryManager.h"
#include "ui/ModalLayer.h"

// ---- win

void BattleMainScene::resultWinInit() {
    setSceneState(nullptr);
    if (isEnemyBattle_) {
        resultWinInitEnemy();
    } else {
        resultWinInitPlayer();
    }
    tutorial_.enqueueEvent(BattleTutorialProcessor::kEventWaveWin);
}

void BattleMainScene::resultWinInitEnemy() {
    switch (EnemyBattleManager::getOrCreate()->getBattleEndType()) {
        case 2:
            return setSceneState(&BattleMainScene::resultStageClear);
        case 1:
            return setSceneState(&BattleMainScene::turnEndUpdateBattleData);
        default:
            return;
    }
}

// The arena's server decides each turn; the turn whose records decided the match is reported to
// the arena, which scores it and leaves for its result screen.
void BattleMainScene::resultWinInitPlayer() { reportArenaBattleEnd(true); }

void BattleMainScene::reportArenaBattleEnd(bool won) {
    if (arenaEndReported_) return;
    arenaEndReported_ = true;
    PlayerBattleManager* relay = PlayerBattleManager::getOrCreate();
    PlayerBattleManager::BattleEnd end;
    end.won = won;
    end.alive = true;
    end.allEnemyKill = true;
    // The server's statuses after the deciding turn: who of each side still stands. They are
    // read fresh from the turn's reply, where a fallen combatant is one with no hit points left.
    relay->forEachCharacterStatus([&end](BattleBase::CharaType type, int, const CharacterStatus* status) {
        const bool standing = status && status->getIsExist() && status->getHp() > 0;
        if (BattleBase::getSideType(type) == BattleBase::kSideTypePlayer) {
            if (!standing) end.alive = false;
        } else if (type == BattleBase::kCharaTypeEnemy && standing) {
            end.allEnemyKill = false;
        }
    });
    relay->reportBattleEnd(end);
}

void BattleMainScene::resultStageClear() {
    setSceneState(nullptr);
    const float d = getDuration(2.0f);
    auto runOff = [this, d] {
        BattleManager* manager = BattleManager::getOrCreate();
        const float width = getVisibleSize().width;
        for (BattleBase::CharaType type : {BattleBase::kCharaTypeOwnCommander, BattleBase::kCharaTypeParty}) {
            auto byType = characters_.find(type);
            if (byType == characters_.end()) continue;
            for (const auto& [uniqueId, node] : byType->second) {
                if (manager->isCharacterExist(type, uniqueId)) node->playRun();
                // Fallen characters also move off.
                if (node->isPlayingPossess()) {
                    node->playPossessClose([node, width, d] {
                        node->playRun();
                        node->runAction(engine::Move::by(d, {width, 0}));
                    });
                } else {
                    node->runAction(engine::Move::by(d, {width, 0}));
                }
                node->hideAilmentIcon();
                node->hideElementAilment();
                node->hideRevivalFont();
            }
        }
        collectDropChestWithSetDropCount();
        runDelayTimeCallbackAction(d, [this] { setSceneState(&BattleMainScene::resultConversation); });
    };
    if (!stageClearLWF_) return runOff();
    BattleManager* manager = BattleManager::getOrCreate();
    const int maximum = manager->getSpeedChallengeTurnMax();
    if (maximum < 1) {
        stageClearLWF_->startDefault(runOff);
    } else if (manager->getBattleTurn() > maximum) {
        stageClearLWF_->startSpeedChallengeFail(runOff);
    } else {
        stageClearLWF_->startSpeedChallengeClear(runOff);
    }
}

void BattleMainScene::resultConversation() {
    setSceneState(nullptr);
    if (!showConversation([this] { resultToResultScene(); })) resultToResultScene();
}

void BattleMainScene::resultToResultScene() {
    setSceneState(nullptr);
    if (leavingBattle_) return;
    leavingBattle_ = true;
    EnemyBattleManager::removeSuspendedDataFile();
    BattleManager* manager = BattleManager::getOrCreate();
    StoryManager* story = StoryManager::getOrCreate();
    story->setClearTurn(manager->getTurnCount());
    story->setOverKillCnt(manager->getOverKillCount());
    story->setSkillUseCnt(manager->getSkillUseCnt());
    story->setEsotericUseCnt(manager->getEsotericUseCnt());
    story->setCharaKindKillCountMap(manager->getCharaKindKillCountMap());
    story->setKillWithSkill(manager->getKillWithSkill());
    for (const auto& [key, initial] : manager->getInitSkillData()) {
        story->_initSkillData[initial.userCharacterId] = {initial.skillExp, initial.skillLevel};
    }
    story->setInitEsotericLevel(manager->getInitEsotericLevel());
    story->setSpeedRewardTurn(manager->getBattleTurn() < 0 ? 0 : manager->getBattleTurn());
    // The result screen sends the battle result from these values.
    replaceScene(kResultScreen, {}, kTransitionAnimationLoading);
}

// ---- loss

void BattleMainScene::resultLoseInit() {
    setSceneState(nullptr);
    playBGMLose();
    if (isEnemyBattle_) {
        resultLoseInitEnemy();
    } else {
        resultLoseInitPlayer();
    }
}

void BattleMainScene::resultLoseInitEnemy() {
    if (Character* commander = getCharacter(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId)) {
        commander->playWait();
    }
    setSceneState(BattleManager::getOrCreate()->getContinueEnabled() ? &BattleMainScene::resultContinue
                                                                     : &BattleMainScene::resultGameOver);
}

void BattleMainScene::resultLoseInitPlayer() { reportArenaBattleEnd(false); }

void BattleMainScene::resultGameOver() {
    setSceneState(nullptr);
    ModalLayer* dim = ModalLayer::create(engine::Color4(0, 0, 0, ModalLayer::kDefaultOpacity), getVisibleSize());
    if (dim) {
        addChild(dim, kGameOverTag, kGameOverTag);
        dim->_touchCallbacks[ModalLayer::Began] = [this](ModalLayer*) { sendGameOver(); };
    }
    auto ended = [this, dim] {
        if (dim && dim->parent() == this) removeChild(dim);
        sendGameOver();
    };
    if (!gameOverLWF_) return ended();
    gameOverLWF_->start(ended);
}

void BattleMainScene::sendGameOver() {
    // The touch and the animation's end share one request: the server hears the game over once
    // and the scene leaves the battle once.
    if (gameOverSent_) return;
    gameOverSent_ = true;
    // A game over given up is sent again by the next touch of the dimmed screen.
    HttpRequestCover::run(
        this,
        [this] {
            return UserQuestEntry::getOrCreate()->battleGameOverRequest([this] {
                while (childByTag(kGameOverTag)) removeChildByTag(kGameOverTag);
                resultToStoryScene();
            });
        },
        [this](HttpRequestCover::Outcome outcome) {
            if (outcome == HttpRequestCover::Outcome::GivenUp) gameOverSent_ = false;
        });
    stopBGM();

}

void BattleMainScene::resultToStoryScene() {
    setSceneState(nullptr);
    if (leavingBattle_) return;
    leavingBattle_ = true;
    EnemyBattleManager::removeSuspendedDataFile();
    StoryManager* story = StoryManager::getOrCreate();
    const int stageId = story->getStageId();
    const int areaId = story->getAreaId();
    const int continentId = story->getContinentId();
    stopBGM();
    if (story->_characterQuestFlg) {
        story->reset();
        return replaceScene(kCharacterQuestScreen, {}, kTransitionAnimationLoading);
    }
    if (story->_evolutionQuestFlg) {
        story->reset();
        return replaceScene(kEvolutionQuestScreen, {}, kTransitionAnimationLoading);
    }
    const int eventId = story->getEventId();
    story->reset();
    if (eventId != 0) return replaceScene(kEventQuestScreen, {}, kTransitionAnimationLoading);
    story->setContinentId(continentId);
    story->setAreaId(areaId);
    story->setStageId(stageId);
    // The stage map's maker places the map where its arguments say: the quest just played.
    replaceScene(StageSelectScene::kScreenName,
                 {{"continent", engine::Value(continentId)}, {"area", engine::Value(areaId)}, {"stage", engine::Value(stageId)}},
                 kTransitionAnimationLoading);
}
