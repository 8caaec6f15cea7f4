// BattleMainScene's turn start and turn end: the outcome copied from the computing manager, win,
// loss and the next wave; the suspended file, turn number, limits, gauges, ailment ticks, order
// strip and the train's or ship's timed button before the input.
#include <algorithm>
#include <cmath>

#include "battle/rules/BattleManager.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/rules/EnemyBattleManager.h"
#include "battle/rules/OthersAilment.h"
#include "battle/rules/PlayerBattleManager.h"
#include "battle/scene/BattleMainScene.h"
#include "battle/view/ActionOrderNode.h"
#include "battle/view/ChallengeFailedLWF.h"
#include "battle/view/Character.h"
#include "battle/view/EsotericButton.h"
#include "battle/view/SkillGauge.h"
#include "battle/view/TimeLimitLWF.h"
#include "battle/view/TurnCountLWF.h"
#include "battle/view/WinLWF.h"
#include "data/user/UserTutorial.h"
#include "engine/Invoke.h"
#include "engine/Move.h"
#include "engine/Series.h"

namespace {

// Below this tutorial step the battles are the tutorial's own and are never resumed.
constexpr int kSuspendTutorialStep = 7;

// Every type outside these three, among them the opposing commander and the enemy, counts as the
// other side. turnStartAilment passes the answer along when it draws a fallen character's revival
// counter.
bool isOwnSide(BattleBase::CharaType type) {
    return type == BattleBase::kCharaTypeOwnCommander || type == BattleBase::kCharaTypeParty ||
           type == BattleBase::kCharaTypeFriend;
}

// Sets the scene's gauge to the computed value, within its own maximum.
void copySkillGauge(BattleManager* manager, const BattleManagerBase& from) {
    // The upper bound is the scene's own maximum, not the source's: with a maximum of 100, a
    // computed 130 becomes 100 and a computed -5 becomes 0. The inner max keeps that bound from
    // falling below zero, as std::clamp needs its bounds in order.
    const float target = std::clamp(from.getSkillGauge().current, 0.0f, std::max(0.0f, manager->getSkillGauge().max));
    const float current = manager->getSkillGauge().current;
    // The gauge moves by a positive difference: from 40 to 65 adds 25, from 65 to 40 subtracts 25,
    // and equal values change nothing. Since current is a copy taken beforehand, at most one of
    // the two calls runs.
    if (target > current) manager->addSkillGauge(BattleBase::kSideTypePlayer, target - current);
    if (target < current) manager->subSkillGauge(BattleBase::kSideTypePlayer, current - target);
}

}  // namespace


// A missing row counts as step 0, which is below kSuspendTutorialStep, so
// turnStartUpdateStatusEnemy writes no suspended file in that case.
int BattleMainScene::getTutorialMainStep() {
    const UserTutorialValue* row = UserTutorial::getOrCreate()->getValue();
    return row ? row->main_step : 0;
}

// ---- turn end

void BattleMainScene::turnEndInit() {
    // Each branch copies the turn's outcome and picks the next state itself, but control still
    // comes back here, so the reserve below is cleared whether the battle goes on or ends.
    if (isEnemyBattle_) {
        turnEndInitEnemy();
    } else {
        turnEndInitPlayer();
    }
    BattleManager* manager = BattleManager::getOrCreate();
    // The manager drops its reserve before the widget does, and the number is set last, from the
    // value that leaves the reserve out.
    manager->clearReserveSkillGauge();
    if (getSkillGauge()) {
        getSkillGauge()->clearReserve();
        getSkillGauge()->setNum(manager->getSkillGaugeExcludeReserveData());
    }
}

// Takes the computed turn over into the scene's manager and then branches on the result. The
// result type is not among the copied values: the switch reads what the manager already holds, for
// instance what turnStartAilmentEnd put there.
void BattleMainScene::turnEndInitEnemy() {
    BattleManager* manager = BattleManager::getOrCreate();
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    // The qualified name calls the base class's setter itself, whatever BattleManager declares
    // under the same name.
    manager->BattleManagerBase::setCharacterStatus(rules->getCharacterStatus());
    manager->setTurnCount(rules->getTurnCount());
    manager->setOverKillCount(rules->getOverKillCount());
    manager->setCharaKindKillCountMap(rules->getCharaKindKillCountMap());
    manager->setKillWithSkill(rules->getKillWithSkill());
    manager->setTotalDropGold(rules->getTotalDropGold());
    manager->setConversationScriptId(rules->getConversationScriptId());
    // The script id is handed over rather than shared: it is zeroed at the source after the read,
    // so a later copy from the computing manager does not bring the same conversation again.
    rules->BattleManagerBase::setConversationScriptId(0);
    // The records pass to the scene's manager before the computing side deletes its own.
    // turnStartAilmentEnemy plays them at the next turn start and deletes them there.
    manager->setTurnStartData(rules->getTurnStartData());
    rules->deleteTurnStartData();
    manager->setLimitTurn(rules->getLimitTurn());
    manager->setBattleTurn(rules->getBattleTurn());
    manager->setSpeedChallengeTurnMax(rules->getSpeedChallengeTurnMax());
    manager->setIsTimeLimit(rules->getIsTimeLimit());
    manager->setIsChallengeFailed(rules->getIsChallengeFailed());
    manager->setSkillUseCnt(rules->getSkillUseCnt());
    manager->setEsotericUseCnt(rules->getEsotericUseCnt());
    // kResultTypeBoth takes the loss road, so the win poses are kept for a plain win. A value that
    // is neither win, loss nor both, such as none, leads on to the next turn.
    switch (manager->getResultType()) {
        case BattleBase::kResultTypeLose:
        case BattleBase::kResultTypeBoth:
            return setSceneState(&BattleMainScene::resultLoseInit);
        case BattleBase::kResultTypeWin:
            return setSceneState(&BattleMainScene::turnEndWin);
        default:
            return setSceneState(&BattleMainScene::turnStartInit);
    }
}

// The arena road copies just the turn count and the turn start records; the limits, kill counts
// and gold that turnEndInitEnemy takes over are left as they are.
void BattleMainScene::turnEndInitPlayer() {
    BattleManager* manager = BattleManager::getOrCreate();
    PlayerBattleManager* relay = PlayerBattleManager::getOrCreate();
    manager->setTurnCount(relay->getTurnCount());
    manager->setTurnStartData(relay->getTurnStartData());
    // The server's records carry the match's outcome: a deciding turn ends the battle as a quest
    // battle's does (the win poses first), and the arena result variants report it.
    switch (manager->getResultType()) {
        case BattleBase::kResultTypeWin:
            return setSceneState(&BattleMainScene::turnEndWin);
        case BattleBase::kResultTypeLose:
        case BattleBase::kResultTypeBoth:
            return setSceneState(&BattleMainScene::resultLoseInit);
        default:
            return setSceneState(&BattleMainScene::turnStartInit);
    }
}

void BattleMainScene::turnEndWin() {
    // The null state has to come first. Set any later, it could overwrite the result state chosen
    // by the callback or by the else branch, and the battle would stay here.
    setSceneState(nullptr);
    if (winLWF_) {
        winLWF_->start([this] { setSceneState(&BattleMainScene::resultWinInit); });
    } else {
        setSceneState(&BattleMainScene::resultWinInit);
    }
    BattleManager* manager = BattleManager::getOrCreate();
    // The poses start beside the win animation and nothing waits for them; the animation's
    // callback alone decides when the result opens. Members the manager no longer counts as
    // existing are passed over.
    for (const auto& [uniqueId, node] : characters_[BattleBase::kCharaTypeParty]) {
        if (!manager->isCharacterExist(BattleBase::kCharaTypeParty, uniqueId)) continue;
        const engine::Vec2 place = getCharacterPosition(BattleBase::kCharaTypeParty, node->getPositionId());
        if (node->position() != place) {
            // A lambda cannot capture a structured binding in C++17, so the pointer is copied into
            // a plain local. The member runs back to its place first, and the pose follows as the
            // second step of the series.
            Character* member = node;
            member->playRun();
            member->runAction(engine::Series::create({engine::Move::to(getDuration(1.0f), place),
                                                      engine::Invoke::create([member] { member->playWin(nullptr); })}));
        } else {
            node->playWin(nullptr);
        }
    }
}

// Carries the battle into its next wave instead of ending it: status, counts and gold are taken
// over, and the old outcome is wiped before the conversation, the view reset and the interval
// follow.
void BattleMainScene::turnEndUpdateBattleData() {
    BattleManager* manager = BattleManager::getOrCreate();
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    manager->BattleManagerBase::setCharacterStatus(rules->getCharacterStatus());
    manager->setTurnCount(rules->getTurnCount());
    manager->setOverKillCount(rules->getOverKillCount());
    manager->setTotalDropGold(rules->getTotalDropGold());
    // Both results must go back to none. turnEndInit branches on this one, and
    // turnStartUpdateStatusEnemy copies the computing manager's turn start result, which would
    // otherwise end the new wave at its first turn.
    manager->setResultType(BattleBase::kResultTypeNone);
    manager->setConversationScriptId(rules->getConversationScriptId());
    rules->BattleManagerBase::setConversationScriptId(0);
    rules->setTurnStartResultType(BattleBase::kResultTypeNone);
    setSceneState(&BattleMainScene::turnEndConversation);
}

void BattleMainScene::turnEndConversation() {
    setSceneState(nullptr);
    // A false return means that no callback will come, so the next state is set directly. With
    // true, the scene stays without a state until the conversation ends.
    if (!showConversation([this] { setSceneState(&BattleMainScene::turnEndRefleshView); })) {
        setSceneState(&BattleMainScene::turnEndRefleshView);
    }
}

// Clears the stage for the interval: the other side's nodes are hidden and put back at their
// initial positions, whether or not they still stand, and the chests dropped so far are collected
// before the state changes.
void BattleMainScene::turnEndRefleshView() {
    for (BattleBase::CharaType type : {BattleBase::kCharaTypeOpposingCommander, BattleBase::kCharaTypeEnemy}) {
        for (const auto& [uniqueId, node] : characters_[type]) {
            node->setVisible(false);
            node->setPosition(getCharacterInitPosition(type, node->getPositionId()));
        }
    }
    if (friend_) friend_->setVisible(false);
    if (getActionOrderNode()) getActionOrderNode()->setVisible(false);
    collectDropChestWithSetDropCount();
    setSceneState(&BattleMainScene::intervalInit);
}

// ---- turn start

void BattleMainScene::turnStartInit() {
    // The update comes before the conversation because on the quest road it brings the script id,
    // along with the order, gauges and turn start result that the following steps read.
    if (isEnemyBattle_) {
        turnStartUpdateStatusEnemy();
    } else {
        turnStartUpdateStatusPlayer();
    }
    setSceneState(nullptr);
    // With nothing to show, the turn count starts in this same call rather than through a state.
    // The null state above is already in place, so the state that turnStartTurnCount sets is kept.
    if (!showConversation([this] { setSceneState(&BattleMainScene::turnStartTurnCount); })) turnStartTurnCount();
}

void BattleMainScene::turnStartUpdateStatusEnemy() {
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    // Step 6 writes nothing; from step 7 on the file is written at every quest turn start, before
    // the script id is zeroed further down.
    if (getTutorialMainStep() >= kSuspendTutorialStep) rules->writeSuspendedDataFile();
    BattleManager* manager = BattleManager::getOrCreate();
    manager->setActionOrderData(rules->getActionOrderData());
    // Takes no argument and so works from what the manager already holds; it has to follow the new
    // order data.
    manager->setActionOrderCurrentData();
    manager->setGimmickTypes(rules->getGimmickTypes());
    copySkillGauge(manager, *rules);
    manager->setEsotericGauge(rules->getEsotericGauge());
    manager->setEsotericState(rules->getEsotericState());
    manager->setConversationScriptId(rules->getConversationScriptId());
    rules->BattleManagerBase::setConversationScriptId(0);
    // Only stored for now. turnStartAilmentEnd acts on it after the ailment damage has been
    // played, so a battle decided by that damage still shows it.
    manager->setTurnStartResultType(rules->getTurnStartResultType());
}

void BattleMainScene::turnStartUpdateStatusPlayer() {
    PlayerBattleManager* relay = PlayerBattleManager::getOrCreate();
    BattleManager* manager = BattleManager::getOrCreate();
    manager->setActionOrderData(relay->getActionOrderData());
    manager->setActionOrderCurrentData();
    copySkillGauge(manager, *relay);
    manager->setTurnStartResultType(relay->getTurnStartResultType());
}

void BattleMainScene::turnStartTurnCount() {
    setSceneState(nullptr);
    // The number shown is one above the stored count: 0 shows turn 1, and a count at or past
    // kTurnMax shows kTurnMax. The lower bound keeps a negative count from wrapping to a huge
    // value in the unsigned cast below.
    const int turn = std::clamp(BattleManager::getOrCreate()->getTurnCount() + 1, 0, BattleBase::kTurnMax);
    if (!turnCountLWF_) return setSceneState(&BattleMainScene::turnStartRefleshView);
    turnCountLWF_->start(static_cast<unsigned>(turn), [this] { setSceneState(&BattleMainScene::turnStartRefleshView); });
}

void BattleMainScene::turnStartRefleshView() {
    setSceneState(nullptr);
    BattleManager* manager = BattleManager::getOrCreate();
    // A limit of 0 is still drawn; a negative limit, or a maximum below 1, leaves the display
    // alone.
    if (manager->getLimitTurn() >= 0 && manager->getLimitTurnMax() >= 1) viewQuestLimitTurn(manager->getLimitTurn());
    const int speedMax = manager->getSpeedChallengeTurnMax();
    // Shows the turns left for the challenge: with a maximum of 10, battle turn 4 shows 6 and turn
    // 10 shows 0. From turn 11 on the display is no longer updated.
    if (speedMax >= 1 && manager->getBattleTurn() <= speedMax) viewSpeedChallengeTurn(speedMax - manager->getBattleTurn());
    const BattleValue<float>& gauge = manager->getSkillGauge();
    if (getSkillGauge()) {
        getSkillGauge()->setNum(gauge.current);
        // A gauge of 30 out of 120 gives 25 percent; the test avoids dividing by a maximum of
        // zero.
        getSkillGauge()->setGaugePercentage(gauge.max > 0 ? gauge.current / gauge.max * 100.0f : 0.0f);
    }
    if (getEsotericButton()) {
        // The cast comes before the division: between integers, a partly filled gauge would come
        // out as 0.
        getEsotericButton()->setGaugePercentage(static_cast<float>(manager->getEsotericGauge()) /
                                            BattleBase::kEsotericGaugeMax * 100.0f);
    }
    auto next = [this] { setSceneState(&BattleMainScene::turnStartAilment); };
    // At most one of the two animations plays, and the time limit goes first when both flags are
    // set. Each hands over to the ailments through the same callback; without an animation the
    // callback runs at once.
    if (manager->getIsTimeLimit() && timeLimitLWF_) return timeLimitLWF_->start(next);
    if (manager->getIsChallengeFailed() && challengeFailedLWF_) return challengeFailedLWF_->start(next);
    next();
}

void BattleMainScene::turnStartAilment() {
    setSceneState(nullptr);
    BattleManager* manager = BattleManager::getOrCreate();
    // First of three passes: revival counters on the characters that are down, then the turn start
    // damage, then the ailment displays. The damage comes before the last pass, so the displays
    // are set after it has been played.
    for (const auto& [type, byId] : manager->getCharacterStatus()) {
        for (const auto& [uniqueId, status] : byId) {
            if (!status || status->getIsExist()) continue;
            if (Character* node = getCharacter(type, uniqueId)) {
                node->setRevivalFontTurn(status->getRevivalTurn(), isOwnSide(type),
                                         manager->getActionType(type, uniqueId) == BattleBase::kActionTypeRevival);
            }
        }
    }
    if (isEnemyBattle_) {
        turnStartAilmentEnemy();
    } else {
        turnStartAilmentPlayer();
    }
    for (BattleBase::CharaType type : {BattleBase::kCharaTypeParty, BattleBase::kCharaTypeEnemy}) {
        for (const auto& [uniqueId, status] : manager->getCharacterStatus(type)) {
            Character* node = getCharacter(type, uniqueId);
            if (!node || !status) continue;
            const ElementAilment element = status->getElementAilment();
            node->setElementAilmentData(&element);
            node->setAilmentData(status->getOthersAilment(), status->getStatusAilment());
        }
    }
    // The state stays null through this delay, which gives the damage and ailment displays their
    // time before the turn start result is looked at.
    runDelayTimeCallbackAction(getDuration(0.5f), [this] { setSceneState(&BattleMainScene::turnStartAilmentEnd); });
}

void BattleMainScene::turnStartAilmentEnemy() {
    BattleManager* manager = BattleManager::getOrCreate();
    for (const auto& [type, byId] : manager->getTurnStartData()) {
        for (const auto& [uniqueId, record] : byId) {
            const CharacterStatus* status = manager->getCharacterStatus(type, uniqueId);
            if (!status || !record) continue;
            const bool pose = BattleMainScene::isSkillPose(status);
            // The HP change is signed and a loss is negative: -120 is shown as 120 damage. Zero
            // and positive changes draw nothing here.
            if (record->getHpValue() < 0) {
                charaDamage(type, uniqueId, -record->getHpValue(), -record->getHpValue(),
                            {status->getHpMax(), status->getHp()}, 0.0f, static_cast<BattleBase::ComboType>(0), false,
                            false, pose);
            }
            // Tested apart from the HP change, so a record that marks a death without a loss still
            // plays the death and its chest.
            if (record->getIsDeath()) {
                charaDamageResult(type, uniqueId, status->getIsExist(), status->getRevivalTurn(), pose,
                                  record->getDropChest());
            }
        }
    }
    // The records are played once; left in place, they could be played again at a later turn
    // start.
    manager->deleteTurnStartData();
}

void BattleMainScene::turnStartAilmentPlayer() { setSceneState(nullptr); }

void BattleMainScene::turnStartAilmentEnd() {
    BattleManager* manager = BattleManager::getOrCreate();
    // A battle decided at the turn start skips the order strip and the input. The result becomes
    // the battle's own and turnEndInit branches on it, so a loss here goes straight on to
    // resultLoseInit.
    if (manager->getTurnStartResultType() != BattleBase::kResultTypeNone) {
        manager->setResultType(manager->getTurnStartResultType());
        return setSceneState(&BattleMainScene::turnEndInit);
    }
    setSceneState(&BattleMainScene::turnStartActionOrder);
}

void BattleMainScene::turnStartActionOrder() {
    setSceneState(nullptr);
    // Chooses between the timed button and the input once the strip is drawn. It captures nothing
    // but this, so it can run after the method has returned. The flag is false for a turn that
    // shows the button and true for one that goes directly to the input.
    auto redrawn = [this] {
        if (getSituationType() != 0 && checkSituationAction()) {
            setIsSituationActionEnableTurn(false);
            return setSceneState(&BattleMainScene::turnStartSituationActionButton);
        }
        setIsSituationActionEnableTurn(true);
        setSceneState(&BattleMainScene::inputInit);
    };
    // Without a strip there is no animation to wait for, so the choice is made at once.
    if (!getActionOrderNode()) return redrawn();
    BattleManager* manager = BattleManager::getOrCreate();
    getActionOrderNode()->redrawWithStart(getDuration(ActionOrderNode::kRedrawDuration),
                                          manager->getActionOrderSpriteData(), manager->getGimmickIconData(), redrawn);
    getActionOrderNode()->setVisible(true);
}

// ---- the train's and the ship's timed button

void BattleMainScene::turnStartSituationActionButton() {
    // No following state is set here: startInputAfterSituation leads on to the player's input,
    // while endTurnAfterSituation ends the turn without it.
    setSceneState(nullptr);
    situationPresenter_.showActionButton();
}

void BattleMainScene::turnStartSituationActionButtonResultTrain(bool success) {
    setSceneState(nullptr);
    situationPresenter_.resultTrain(success);
}

void BattleMainScene::turnStartSituationActionButtonResultShip(bool success) {
    setSceneState(nullptr);
    situationPresenter_.resultShip(success);
}

void BattleMainScene::startInputAfterSituation() { setSceneState(&BattleMainScene::inputInit); }

void BattleMainScene::endTurnAfterSituation() { setSceneState(&BattleMainScene::turnEndInit); }
