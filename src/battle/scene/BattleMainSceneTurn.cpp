// BattleMainScene's turn start and turn end: the outcome copied from the computing manager, win,
// loss and the next wave; the suspended file, turn number, limits, gauges, ailment ticks, order
// strip and the train's or ship's timed button before the input.
#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/rules/BattleManager.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/rules/EnemyBattleManager.h"
#include "battle/rules/OthersAilment.h"
#include "battle/rules/PlayerBattleManager.h"
#include "battle/scene/BattleMainScene.h"
#include "battle/view/ActionButtonLWF.h"
#include "battle/view/ActionOrderNode.h"
#include "battle/view/ChallengeFailedLWF.h"
#include "battle/view/Character.h"
#include "battle/view/EsotericButton.h"
#include "battle/view/SituationBackLWF.h"
#include "battle/view/SituationFrontLWF.h"
#include "battle/view/SkillGauge.h"
#include "battle/view/TimeLimitLWF.h"
#include "battle/view/TurnCountLWF.h"
#include "battle/view/WinLWF.h"
#include "data/user/UserTutorial.h"
#include "engine/Invoke.h"
#include "engine/Jump.h"
#include "engine/Move.h"
#include "engine/RandomSource.h"
#include "engine/Series.h"

namespace {

// Below this tutorial step the battles are the tutorial's own and are never resumed.
constexpr int kSuspendTutorialStep = 7;
// The train's skill seal: two turns of the others-ailment type 1.
constexpr int kTrainSealTurns = 2;
constexpr int kTrainSealValue = 1;
constexpr int kTrainSealType = 1;
constexpr auto kTrainSubEffect = static_cast<PHPDefine::SubEffectType>(6);
// The ship's wave takes 10, 20 or 30 % of the current HP.
constexpr int kWaveDamageStepMin = 1;
constexpr int kWaveDamageStepMax = 3;
// A failed ship draw from this value on may let the commander or an under-water member strike back.
constexpr int kShipCounterDraw = 51;
constexpr float kSituationEndDelay = 1.0f;
constexpr int kShipChoiceNone = 0;
constexpr int kShipChoiceCommander = 1;
constexpr int kShipChoiceUnderWater = 2;
constexpr int kCommanderPassPosition = 4;

bool isOwnSide(BattleBase::CharaType type) {
    return type == BattleBase::kCharaTypeOwnCommander || type == BattleBase::kCharaTypeParty ||
           type == BattleBase::kCharaTypeFriend;
}

// Sets the scene's gauge to the computed value, within its own maximum.
void copySkillGauge(BattleManager* manager, const BattleManagerBase& from) {
    const float target = std::clamp(from.getSkillGauge().current, 0.0f, std::max(0.0f, manager->getSkillGauge().max));
    const float current = manager->getSkillGauge().current;
    if (target > current) manager->addSkillGauge(BattleBase::kSideTypePlayer, target - current);
    if (target < current) manager->subSkillGauge(BattleBase::kSideTypePlayer, current - target);
}

}  // namespace

bool BattleMainScene::isSkillPose(const CharacterStatus* status) {
    if (!status) return false;
    const int state = status->getSkillState();
    return state != CharacterStatus::kSkillStateIdle && state != CharacterStatus::kSkillStateInvoke;
}

int BattleMainScene::getTutorialMainStep() {
    const UserTutorialValue* row = UserTutorial::getOrCreate()->getValue();
    return row ? row->main_step : 0;
}

// ---- turn end

void BattleMainScene::turnEndInit() {
    if (isEnemyBattle_) {
        turnEndInitEnemy();
    } else {
        turnEndInitPlayer();
    }
    BattleManager* manager = BattleManager::getOrCreate();
    manager->clearReserveSkillGauge();
    if (getSkillGauge()) {
        getSkillGauge()->clearReserve();
        getSkillGauge()->setNum(manager->getSkillGaugeExcludeReserveData());
    }
}

void BattleMainScene::turnEndInitEnemy() {
    BattleManager* manager = BattleManager::getOrCreate();
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    manager->BattleManagerBase::setCharacterStatus(rules->getCharacterStatus());
    manager->setTurnCount(rules->getTurnCount());
    manager->setOverKillCount(rules->getOverKillCount());
    manager->setCharaKindKillCountMap(rules->getCharaKindKillCountMap());
    manager->setKillWithSkill(rules->getKillWithSkill());
    manager->setTotalDropGold(rules->getTotalDropGold());
    manager->setConversationScriptId(rules->getConversationScriptId());
    rules->BattleManagerBase::setConversationScriptId(0);
    manager->setTurnStartData(rules->getTurnStartData());
    rules->deleteTurnStartData();
    manager->setLimitTurn(rules->getLimitTurn());
    manager->setBattleTurn(rules->getBattleTurn());
    manager->setSpeedChallengeTurnMax(rules->getSpeedChallengeTurnMax());
    manager->setIsTimeLimit(rules->getIsTimeLimit());
    manager->setIsChallengeFailed(rules->getIsChallengeFailed());
    manager->setSkillUseCnt(rules->getSkillUseCnt());
    manager->setEsotericUseCnt(rules->getEsotericUseCnt());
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

void BattleMainScene::turnEndInitPlayer() {
    BattleManager* manager = BattleManager::getOrCreate();
    PlayerBattleManager* relay = PlayerBattleManager::getOrCreate();
    manager->setTurnCount(relay->getTurnCount());
    manager->setTurnStartData(relay->getTurnStartData());
    setSceneState(&BattleMainScene::turnStartInit);
}

void BattleMainScene::turnEndWin() {
    setSceneState(nullptr);
    if (winLWF_) {
        winLWF_->start([this] { setSceneState(&BattleMainScene::resultWinInit); });
    } else {
        setSceneState(&BattleMainScene::resultWinInit);
    }
    BattleManager* manager = BattleManager::getOrCreate();
    for (const auto& [uniqueId, node] : characters_[BattleBase::kCharaTypeParty]) {
        if (!manager->isCharacterExist(BattleBase::kCharaTypeParty, uniqueId)) continue;
        const engine::Vec2 place = getCharacterPosition(BattleBase::kCharaTypeParty, node->getPositionId());
        if (node->position() != place) {
            Character* member = node;
            member->playRun();
            member->runAction(engine::Series::create({engine::Move::to(getDuration(1.0f), place),
                                                      engine::Invoke::create([member] { member->playWin(nullptr); })}));
        } else {
            node->playWin(nullptr);
        }
    }
}

void BattleMainScene::turnEndUpdateBattleData() {
    BattleManager* manager = BattleManager::getOrCreate();
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    manager->BattleManagerBase::setCharacterStatus(rules->getCharacterStatus());
    manager->setTurnCount(rules->getTurnCount());
    manager->setOverKillCount(rules->getOverKillCount());
    manager->setTotalDropGold(rules->getTotalDropGold());
    manager->setResultType(BattleBase::kResultTypeNone);
    manager->setConversationScriptId(rules->getConversationScriptId());
    rules->BattleManagerBase::setConversationScriptId(0);
    rules->setTurnStartResultType(BattleBase::kResultTypeNone);
    setSceneState(&BattleMainScene::turnEndConversation);
}

void BattleMainScene::turnEndConversation() {
    setSceneState(nullptr);
    if (!showConversation([this] { setSceneState(&BattleMainScene::turnEndRefleshView); })) {
        setSceneState(&BattleMainScene::turnEndRefleshView);
    }
}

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
    if (isEnemyBattle_) {
        turnStartUpdateStatusEnemy();
    } else {
        turnStartUpdateStatusPlayer();
    }
    setSceneState(nullptr);
    if (!showConversation([this] { setSceneState(&BattleMainScene::turnStartTurnCount); })) turnStartTurnCount();
}

void BattleMainScene::turnStartUpdateStatusEnemy() {
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    if (getTutorialMainStep() >= kSuspendTutorialStep) rules->writeSuspendedDataFile();
    BattleManager* manager = BattleManager::getOrCreate();
    manager->setActionOrderData(rules->getActionOrderData());
    manager->setActionOrderCurrentData();
    manager->setGimmickTypes(rules->getGimmickTypes());
    copySkillGauge(manager, *rules);
    manager->setEsotericGauge(rules->getEsotericGauge());
    manager->setEsotericState(rules->getEsotericState());
    manager->setConversationScriptId(rules->getConversationScriptId());
    rules->BattleManagerBase::setConversationScriptId(0);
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
    const int turn = std::clamp(BattleManager::getOrCreate()->getTurnCount() + 1, 0, BattleBase::kTurnMax);
    if (!turnCountLWF_) return setSceneState(&BattleMainScene::turnStartRefleshView);
    turnCountLWF_->start(static_cast<unsigned>(turn), [this] { setSceneState(&BattleMainScene::turnStartRefleshView); });
}

void BattleMainScene::turnStartRefleshView() {
    setSceneState(nullptr);
    BattleManager* manager = BattleManager::getOrCreate();
    if (manager->getLimitTurn() >= 0 && manager->getLimitTurnMax() >= 1) viewQuestLimitTurn(manager->getLimitTurn());
    const int speedMax = manager->getSpeedChallengeTurnMax();
    if (speedMax >= 1 && manager->getBattleTurn() <= speedMax) viewSpeedChallengeTurn(speedMax - manager->getBattleTurn());
    const BattleValue<float>& gauge = manager->getSkillGauge();
    if (getSkillGauge()) {
        getSkillGauge()->setNum(gauge.current);
        getSkillGauge()->setGaugePercentage(gauge.max > 0 ? gauge.current / gauge.max * 100.0f : 0.0f);
    }
    if (getEsotericButton()) {
        getEsotericButton()->setGaugePercentage(static_cast<float>(manager->getEsotericGauge()) /
                                            BattleBase::kEsotericGaugeMax * 100.0f);
    }
    auto next = [this] { setSceneState(&BattleMainScene::turnStartAilment); };
    if (manager->getIsTimeLimit() && timeLimitLWF_) return timeLimitLWF_->start(next);
    if (manager->getIsChallengeFailed() && challengeFailedLWF_) return challengeFailedLWF_->start(next);
    next();
}

void BattleMainScene::turnStartAilment() {
    setSceneState(nullptr);
    BattleManager* manager = BattleManager::getOrCreate();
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
    runDelayTimeCallbackAction(getDuration(0.5f), [this] { setSceneState(&BattleMainScene::turnStartAilmentEnd); });
}

void BattleMainScene::turnStartAilmentEnemy() {
    BattleManager* manager = BattleManager::getOrCreate();
    for (const auto& [type, byId] : manager->getTurnStartData()) {
        for (const auto& [uniqueId, record] : byId) {
            const CharacterStatus* status = manager->getCharacterStatus(type, uniqueId);
            if (!status || !record) continue;
            const bool pose = BattleMainScene::isSkillPose(status);
            if (record->getHpValue() < 0) {
                charaDamage(type, uniqueId, -record->getHpValue(), -record->getHpValue(),
                            {status->getHpMax(), status->getHp()}, 0.0f, static_cast<BattleBase::ComboType>(0), false,
                            false, pose);
            }
            if (record->getIsDeath()) {
                charaDamageResult(type, uniqueId, status->getIsExist(), status->getRevivalTurn(), pose,
                                  record->getDropChest());
            }
        }
    }
    manager->deleteTurnStartData();
}

void BattleMainScene::turnStartAilmentPlayer() { setSceneState(nullptr); }

void BattleMainScene::turnStartAilmentEnd() {
    BattleManager* manager = BattleManager::getOrCreate();
    if (manager->getTurnStartResultType() != BattleBase::kResultTypeNone) {
        manager->setResultType(manager->getTurnStartResultType());
        return setSceneState(&BattleMainScene::turnEndInit);
    }
    setSceneState(&BattleMainScene::turnStartActionOrder);
}

void BattleMainScene::turnStartActionOrder() {
    setSceneState(nullptr);
    auto redrawn = [this] {
        if (situationType_ != 0 && checkSituationAction()) {
            situationAllowed_ = false;
            return setSceneState(&BattleMainScene::turnStartSituationActionButton);
        }
        situationAllowed_ = true;
        setSceneState(&BattleMainScene::inputInit);
    };
    if (!getActionOrderNode()) return redrawn();
    BattleManager* manager = BattleManager::getOrCreate();
    getActionOrderNode()->redrawWithStart(getDuration(ActionOrderNode::kRedrawDuration),
                                          manager->getActionOrderSpriteData(), manager->getGimmickIconData(), redrawn);
    getActionOrderNode()->setVisible(true);
}

// ---- the train's and the ship's timed button

void BattleMainScene::turnStartSituationActionButton() {
    setSceneState(nullptr);
    ActionButtonLWF* button = ActionButtonLWF::create();
    situationRate_ = std::max(0, situationRate_ - 2);
    const int type = situationType_;
    auto answered = [this, type](ActionButtonLWF*, bool success) {
        if (type == BattleBase::kSituationTypeShip) {
            turnStartSituationActionButtonResultShip(success);
        } else {
            turnStartSituationActionButtonResultTrain(success);
        }
    };
    if (!button) return answered(nullptr, false);
    const engine::Size size = getVisibleSize();
    button->setPosition({size.width / 2, size.height / 2});
    addChild(button, 11);
    const float limit = 1.0f + static_cast<float>(engine::RandomSource::shared().next(kRandomStream)) * 0x1p-32f;
    button->playStandard(limit, answered);
}

void BattleMainScene::turnStartSituationActionButtonResultTrain(bool success) {
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    auto finish = [this, rules] {
        BattleManager::getOrCreate()->BattleManagerBase::setCharacterStatus(rules->getCharacterStatus());
        setSceneState(&BattleMainScene::inputInit);
    };
    // The sealed side: the enemies when the tap was in time, the party when it was not.
    auto sealed = [this, rules, success, finish] {
        for (const auto& [type, byId] : rules->getCharacterStatus()) {
            for (const auto& [uniqueId, status] : byId) {
                if (!rules->isCharacterExist(type, uniqueId)) continue;
                Character* node = getCharacter(type, uniqueId);
                const bool enemy = !isOwnSide(type);
                if (type == BattleBase::kCharaTypeFriend) continue;
                if (enemy == success) {
                    if (node) node->setViewSubEffect(kTrainSubEffect, nullptr);
                    if (success || type == BattleBase::kCharaTypeParty) {
                        status->setOthersAilment(OthersAilment(kTrainSealTurns, kTrainSealValue, kTrainSealType));
                        if (node) node->setAilmentData(status->getOthersAilment(), status->getStatusAilment());
                    }
                } else if (node) {
                    node->playAttackWait(BattleMainScene::isSkillPose(status));
                }
            }
        }
        finish();
    };
    auto sweep = [this, sealed] {
        if (situationBack_) situationBack_->start();
        if (situationFront_) {
            situationFront_->start(0, sealed);
        } else {
            sealed();
        }
    };
    setSceneState(nullptr);
    if (!success) {
        for (const auto& [uniqueId, node] : characters_[BattleBase::kCharaTypeEnemy]) {
            if (rules->isCharacterExist(BattleBase::kCharaTypeEnemy, uniqueId)) node->playFrightened(nullptr);
        }
        return sweep();
    }
    Character* commander = getCharacter(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId);
    auto frightened = [this, rules, commander, sweep] {
        for (const auto& [uniqueId, node] : characters_[BattleBase::kCharaTypeParty]) {
            if (rules->isCharacterExist(BattleBase::kCharaTypeParty, uniqueId)) node->playFrightened(nullptr);
        }
        if (commander) commander->playFrightened(nullptr);
        sweep();
    };
    if (commander) return commander->playPanic(frightened);
    frightened();
}

void BattleMainScene::turnStartSituationActionButtonResultShip(bool success) {
    setSceneState(nullptr);
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    engine::RandomSource& random = engine::RandomSource::shared();
    auto waveDamage = [this, rules](BattleBase::CharaType type, int uniqueId, BattleBase::SideType side) {
        CharacterStatus* status = rules->getCharacterStatus(type, uniqueId);
        if (!status) return;
        const int k = static_cast<int>(engine::RandomSource::shared().uniformInt(kWaveDamageStepMin, kWaveDamageStepMax, kRandomStream));
        const int damage = static_cast<int>(std::roundf(static_cast<float>(status->getHp()) * k / 10.0f));
        rules->setDamage(status, uniqueId, damage, side);
        if (Character* node = getCharacter(type, uniqueId)) {
            node->viewDamage(damage, false, false, nullptr);
            setCharacterHpGauge(node, {status->getHpMax(), status->getHp()});
        }
    };
    auto commonEnding = [this, rules] {
        BattleManager* manager = BattleManager::getOrCreate();
        manager->BattleManagerBase::setCharacterStatus(rules->getCharacterStatus());
        const BattleBase::ResultType result = rules->checkBattleResult();
        if (result != BattleBase::kResultTypeNone) {
            manager->setResultType(result);
            rules->setBattleEndType();
            return setSceneState(&BattleMainScene::turnEndInit);
        }
        setSceneState(&BattleMainScene::inputInit);
    };
    auto endLater = [this, commonEnding] { runDelayTimeCallbackAction(kSituationEndDelay, commonEnding); };
    auto standUp = [this, rules](BattleBase::CharaType type) {
        for (const auto& [uniqueId, node] : characters_[type]) {
            if (!rules->isCharacterExist(type, uniqueId)) continue;
            Character* member = node;
            const bool pose = BattleMainScene::isSkillPose(rules->getCharacterStatus(type, uniqueId));
            member->playStandUp([member, pose] { member->playAttackWait(pose); });
        }
    };

    if (success) {
        auto hit = [this, rules, waveDamage](int position) {
            for (const auto& [uniqueId, node] : characters_[BattleBase::kCharaTypeEnemy]) {
                if (!rules->isCharacterExist(BattleBase::kCharaTypeEnemy, uniqueId)) continue;
                if (static_cast<int>(node->getPositionType()) != position) continue;
                node->playDown1(nullptr);
                waveDamage(BattleBase::kCharaTypeEnemy, uniqueId, BattleBase::kSideTypeEnemy);
            }
        };
        auto end = [standUp, endLater] {
            standUp(BattleBase::kCharaTypeEnemy);
            endLater();
        };
        if (!situationFront_) return end();
        return situationFront_->start(1, end, hit);
    }

    // The wave hits the party; a draw may let someone ride it back at the enemies.
    Character* commander = getCharacter(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId);
    const bool commanderExists =
        commander && rules->isCharacterExist(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId);
    int choice = kShipChoiceNone;
    int marked = 0;
    if (random.uniformInt(1, 100, kRandomStream) >= kShipCounterDraw) {
        std::vector<int> underWater;
        for (const auto& [uniqueId, status] : rules->getCharacterStatus(BattleBase::kCharaTypeParty)) {
            if (rules->isCharacterExist(BattleBase::kCharaTypeParty, uniqueId) &&
                status->getThemaIds().count(BattleBase::kSituationUnderWaterThemaId)) {
                underWater.push_back(uniqueId);
            }
        }
        std::vector<int> candidates;
        if (commanderExists) candidates.push_back(kShipChoiceCommander);
        if (!underWater.empty()) candidates.push_back(kShipChoiceUnderWater);
        if (!candidates.empty()) {
            random.shuffle(candidates, kRandomStream);
            choice = candidates.front();
        }
        if (choice == kShipChoiceUnderWater) {
            random.shuffle(underWater, kRandomStream);
            marked = underWater.front();
            rules->getCharacterStatus(BattleBase::kCharaTypeParty, marked)->setUnderWaterAttack(true);
        }
    }
    const engine::Vec2 commanderHome = commander ? commander->position() : engine::Vec2();
    auto hit = [this, rules, waveDamage, commander, commanderExists, choice, marked](int position) {
        if (position == kCommanderPassPosition) {
            if (!commanderExists) return;
            if (choice == kShipChoiceCommander) {
                commander->playFlowed(nullptr);
                commander->runAction(engine::Move::by(getDuration(0.5f), {-commander->getContentSize().width, 0}));
            } else {
                commander->playDown1(nullptr);
            }
            return;
        }
        for (const auto& [uniqueId, node] : characters_[BattleBase::kCharaTypeParty]) {
            if (!rules->isCharacterExist(BattleBase::kCharaTypeParty, uniqueId)) continue;
            if (static_cast<int>(node->getPositionType()) != position) continue;
            waveDamage(BattleBase::kCharaTypeParty, uniqueId, BattleBase::kSideTypePlayer);
            if (uniqueId == marked) {
                node->playFlowed(nullptr);
                node->runAction(engine::Move::to(getDuration((4 - position) * 0.3f),
                                                 {-node->getContentSize().width, node->positionY()}));
            } else {
                node->playDown1(nullptr);
            }
        }
    };
    auto end = [this, rules, standUp, endLater, commonEnding, commander, commanderExists, commanderHome, choice] {
        standUp(BattleBase::kCharaTypeParty);
        if (choice != kShipChoiceCommander || !commanderExists) {
            if (commanderExists) commander->playStandUp([commander] { commander->playAttackWait(false); });
            return endLater();
        }
        // The commander rides a dolphin into one enemy.
        int attackSum = 0;
        int members = 0;
        for (const auto& [uniqueId, status] : rules->getCharacterStatus(BattleBase::kCharaTypeParty)) {
            attackSum += status->getAttackValue();
            ++members;
        }
        const int damage = members ? static_cast<int>(std::roundf(2.0f * static_cast<float>(attackSum) / members)) : 0;
        std::vector<int> enemies;
        for (const auto& [uniqueId, status] : rules->getCharacterStatus(BattleBase::kCharaTypeEnemy)) {
            if (rules->isCharacterExist(BattleBase::kCharaTypeEnemy, uniqueId)) enemies.push_back(uniqueId);
        }
        if (enemies.empty()) {
            commander->setPosition(commanderHome);
            commander->playAttackWait(false);
            return commonEnding();
        }
        engine::RandomSource::shared().shuffle(enemies, kRandomStream);
        const int target = enemies.front();
        CharacterStatus* targetStatus = rules->getCharacterStatus(BattleBase::kCharaTypeEnemy, target);
        rules->setDamage(targetStatus, target, damage, BattleBase::kSideTypeEnemy);
        Character* enemy = getCharacter(BattleBase::kCharaTypeEnemy, target);
        commander->setPosition({commanderHome.x, commanderHome.y - commander->getContentSize().height / 2});
        const engine::Vec2 hitPoint =
            enemy ? engine::Vec2(enemy->positionX() - enemy->getContentSize().width / 2, enemy->positionY()) : commanderHome;
        commander->playDolphin(
            [commander, commanderHome, commonEnding] {
                commander->setPosition(commanderHome);
                commander->playAttackWait(false);
                commonEnding();
            },
            [this, commander, hitPoint] { commander->runAction(engine::Move::to(getDuration(1.0f), hitPoint)); },
            [this, enemy, targetStatus, damage, commander, hitPoint] {
                if (enemy && targetStatus) {
                    enemy->viewDamage(damage, false, false, nullptr);
                    setCharacterHpGauge(enemy, {targetStatus->getHpMax(), targetStatus->getHp()});
                    enemy->setViewDamageEffect(0, {static_cast<PHPDefine::CharacterElement>(2),
                                                   static_cast<PHPDefine::EquipmentKindContent>(0)},
                                               true);
                    if (!targetStatus->getIsExist()) enemy->playDeath(nullptr);
                }
                commander->setPosition(hitPoint);
            },
            [this, commander, commanderHome] {
                commander->runAction(engine::Jump::to(getDuration(0.55f), commanderHome, 30.0f, 1));
            });
    };
    if (!situationFront_) return end();
    situationFront_->start(0, end, hit);
}
