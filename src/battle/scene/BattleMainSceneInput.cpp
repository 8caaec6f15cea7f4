// BattleMainScene's input phase: the party's commands by hand or by the auto rules, handed to the
// turn computation on the device or to the arena server.
#include <set>

#include "battle/rules/BattleAutoInput.h"
#include "battle/rules/BattleManager.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/rules/EnemyBattleManager.h"
#include "battle/rules/PlayerBattleManager.h"
#include "battle/rules/SkillData.h"
#include "battle/scene/BattleMainScene.h"
#include "battle/view/ActionOrderNode.h"
#include "battle/view/AttackButton.h"
#include "battle/view/Character.h"
#include "battle/view/EsotericButton.h"
#include "battle/view/MenuButton.h"
#include "battle/view/PopupBattleStatus.h"
#include "battle/view/SkillButton.h"
#include "battle/view/SkillDetailNode.h"
#include "battle/view/SkillGauge.h"
#include "ui/TouchLayer.h"

// Gathers one command per party member, then hands the set to the rules and moves the scene to
// actionInit. Control runs through scene states: the entry picks the auto or the manual path, and
// the manual one opens the buttons for one member at a time, with inputEnd returning here after a
// press until nobody is left without an action. BattleManager holds the stored actions, the
// targets and the skill gauge reserve, so a new pass finds its place from that data alone.
// inputComplete then clears the input views and branches on isEnemyBattle_.
void BattleMainScene::inputInit() {
    // inputSetTarget refuses to open a selection in any other state, so this has to be set before
    // inputStart can reach it.
    inputState_ = kInputStateWait;
    // The auto flag is read again on each pass, so a change made during manual input takes effect
    // at the next command.
    setSceneState(BattleManager::getOrCreate()->getIsAuto() ? &BattleMainScene::inputAuto : &BattleMainScene::inputStart);
    tutorial_.enqueueEvent(BattleTutorialProcessor::kEventInputStart);
}

void BattleMainScene::inputAuto() {
    // Auto input takes no presses, so the buttons are shut first. The casts give the three
    // pointers one common type, which the braced list needs.
    for (CommandButton* button :
         {static_cast<CommandButton*>(getAttackButton()), static_cast<CommandButton*>(getSkillButton()),
          static_cast<CommandButton*>(getEsotericButton())}) {
        if (button) button->inactivate();
    }
    BattleManager* manager = BattleManager::getOrCreate();
    // A revival goes its own way because inputRevival checks that it is still possible and shows
    // the revival text in place of an action icon.
    for (const BattleAutoInput::Choice& choice : BattleAutoInput::choose(*manager, setting_.getAutoSkillFlg() != 0)) {
        if (choice.revival) {
            inputRevival(choice.uniqueId);
        } else {
            inputCommon(choice.uniqueId, choice.actionType, choice.targetUniqueId);
        }
    }
    // Completion follows whatever the list held, so an empty list of choices also ends the input.
    setSceneState(&BattleMainScene::inputComplete);
}

// Runs again for each manual command. It first stores the commands that leave the player no
// choice, then opens the selection for the first member still without an action. Say 11, 12 and 13
// come in that order and 11 is disabled: 11 is stored at once and 12 opens, the next pass opens
// 13, and the one after that completes the input.
void BattleMainScene::inputStart() {
    BattleManager* manager = BattleManager::getOrCreate();
    for (const auto& [type, byId] : characters_) {
        const auto charaType = static_cast<BattleBase::CharaType>(type);
        for (const auto& [uniqueId, node] : byId) {
            // A plain copy, because a structured binding cannot portably be captured by a lambda.
            // It is captured by value since the callbacks outlive the loop.
            const int id = uniqueId;
            node->setTouchCallbackFunc(TouchBase::ShortTouch,
                                       [this, charaType, id](engine::Node* touched) { touchCharaViewCallback(touched, charaType, id); });
            node->setKeepTouchCallbackFunc(
                [this, charaType, id](engine::Node* touched) { touchCharaViewKeepCallback(touched, charaType, id); },
                kTouchKeepDuration);
        }
    }
    if (statusPopup_) statusPopup_->setCharacterTouchPosition(statusTouchPositions());
    // The menu and its back key are opened for enemy battles only; inputCompleteEnemy shuts both
    // again.
    if (isEnemyBattle_) {
        if (getMenuButton()) getMenuButton()->setEnabled(true);
        setOnEscapeKeyReleasedByType(kBackKeyOpenMenu);
    }
    if (skillTouch_) skillTouch_->setEnabled(true);

    const auto& order = manager->getPartyOrderIndex();
    if (order.empty()) return setSceneState(&BattleMainScene::inputComplete);
    // This loop must finish before the next one, which would otherwise open the buttons for a
    // member who cannot choose.
    for (const auto& [uniqueId, index] : order) {
        // Commands stored on earlier passes stay as they are, so their gauge cost is not reserved
        // a second time.
        if (manager->checkSetActionData(BattleBase::kCharaTypeParty, uniqueId)) continue;
        const CharacterStatus* status = manager->getCharacterStatus(BattleBase::kCharaTypeParty, uniqueId);
        if (!status) continue;
        // Tested before the pose, so that an absent or disabled member who still holds a skill
        // pose is stored as disabled and not as using the skill.
        if (!status->getIsExist() || status->isDisabledActionAilment()) {
            inputCommon(uniqueId, BattleBase::kActionTypeDisabled, 0);
        } else if (isSkillPose(status)) {
            // The member's stored target is reused, or 0 for none. The count comes first because
            // at() throws on a missing key.
            inputCommon(uniqueId, BattleBase::kActionTypeSkill, manager->getTargetUniqueId().count(uniqueId)
                                                                     ? manager->getTargetUniqueId().at(uniqueId)
                                                                     : 0);
        } else if (status->getUnderWaterAttack()) {
            inputCommon(uniqueId, BattleBase::kActionTypeAttack, manager->getTargetUniqueId().count(uniqueId)
                                                                      ? manager->getTargetUniqueId().at(uniqueId)
                                                                      : 0);
        }
    }
    for (const auto& [uniqueId, index] : order) {
        if (manager->checkSetActionData(BattleBase::kCharaTypeParty, uniqueId)) continue;
        // One selection is open at a time; the members after this one wait for the next pass.
        return inputSetTarget(uniqueId, index);
    }
    setSceneState(&BattleMainScene::inputComplete);
}

// Opens the buttons for one member and takes back any command already stored for that member, so
// it serves a first choice and a changed one alike. It ends with the scene idle, and a button
// callback moves it on.
void BattleMainScene::inputSetTarget(int uniqueId, int orderIndex) {
    if (inputState_ != kInputStateWait) return;
    BattleManager* manager = BattleManager::getOrCreate();
    const CharacterStatus* status = manager->getCharacterStatus(BattleBase::kCharaTypeParty, uniqueId);
    if (!status) return;
    // Hides the spotlight of the previously selected member. It reads the input id that is
    // overwritten near the end of this method, so it cannot move below that.
    inputResetSelectedData();
    // The old action type has to be read before deleteActionData drops it. The cost is taken out
    // of both the gauge view and the manager, and the number shown is then refreshed from the
    // manager.
    if (manager->getActionType(BattleBase::kCharaTypeParty, uniqueId) == BattleBase::kActionTypeSkill) {
        const float cost = status->getNeedSkillGauge();
        if (getSkillGauge()) getSkillGauge()->eraseReserve(cost);
        manager->eraseReserveSkillGauge(cost);
        if (getSkillGauge()) getSkillGauge()->setNum(manager->getSkillGaugeExcludeReserveData());
    }
    manager->deleteActionData(BattleBase::kCharaTypeParty, uniqueId);
    Character* node = getCharacter(BattleBase::kCharaTypeParty, uniqueId);
    if (node) {
        node->actionSpriteHide();
        node->spotlightShow();
    }
    const auto& targets = manager->getTargetUniqueId();
    // A target of 0 means none is chosen, and no enemy is marked.
    const int target = targets.count(uniqueId) ? targets.at(uniqueId) : 0;
    if (target != 0) {
        const CharacterStatus* enemy = manager->getCharacterStatus(BattleBase::kCharaTypeEnemy, target);
        if (Character* enemyNode = getCharacter(BattleBase::kCharaTypeEnemy, target)) {
            // The marker shows how the member's element fares against the enemy's; an enemy
            // without a status counts as having no element.
            enemyNode->targetShow(BattleBase::getElementAffinity(
                status->getElement(), enemy ? enemy->getElement() : PHPDefine::kCharacterElementNone));
        }
    }
    if (getAttackButton()) {
        getAttackButton()->activate(
            [this, uniqueId](engine::Node* button) { inputAttackButtonCallback(button, uniqueId); });
    }
    if (getSkillButton()) {
        // Shut first, since it may still be active for another member. It opens again only if the
        // gauge left after the other members' reserves is enough, so two skills cannot count on
        // the same points.
        getSkillButton()->inactivate();
        if (status->isEnabledSkill(manager->getSkillGaugeExcludeReserveData())) {
            getSkillButton()->activate(
                [this, uniqueId](engine::Node* button) { inputSkillButtonCallback(button, uniqueId); });
        }
    }
    if (const SkillData* skill = status->getSkill(); skill && skillDetail_) {
        skillDetail_->setViewData(skill->getName(), skill->getComment(), skill->getLevel(), status->getNeedSkillGauge());
    }
    if (getEsotericButton() && manager->isEsotericButtonEnabled()) {
        getEsotericButton()->activate([this](engine::Node*) { inputEsotericCallback(); });
    }
    if (getActionOrderNode()) {
        getActionOrderNode()->scaleEnlargeOfNumber(orderIndex, getDuration(ActionOrderNode::kDuration));
    }
    // Remembered so that inputResetSelectedData can find this member's spotlight later.
    manager->setInputUniqueId(uniqueId);
    manager->setInputOrderIndex(orderIndex);
    // No state runs while the player decides.
    setSceneState(nullptr);
}

// Stores a command and updates the icon and the gauge with it. Manual, forced and auto choices all
// pass through here; revivals and the commander's esoteric are stored by their own methods.
void BattleMainScene::inputCommon(int uniqueId, BattleBase::ActionType action, int targetId) {
    BattleManager* manager = BattleManager::getOrCreate();
    const CharacterStatus* status = manager->getCharacterStatus(BattleBase::kCharaTypeParty, uniqueId);
    Character* node = getCharacter(BattleBase::kCharaTypeParty, uniqueId);
    if (action != BattleBase::kActionTypeDisabled) {
        if (node) node->actionSpriteShow(action);
        // The cost is reserved only when the skill starts from idle. A member in any other skill
        // state adds no reserve and leaves the stored target alone.
        if (action == BattleBase::kActionTypeSkill && status && status->getSkillState() == CharacterStatus::kSkillStateIdle) {
            const float cost = status->getNeedSkillGauge();
            if (getSkillGauge()) getSkillGauge()->addReserve(cost);
            manager->addReserveSkillGauge(cost);
            if (getSkillGauge()) getSkillGauge()->setNum(manager->getSkillGaugeExcludeReserveData());
            // Kept apart from the action data, which is emptied at the end of each input phase, so
            // inputStart can look the target up again for a member holding the skill pose.
            manager->setTargetUniqueId(uniqueId, targetId);
        }
    } else if (node && !(status && status->isEnabledRevival())) {
        // A member who can be revived gets no disabled icon, though the disabled action is still
        // stored below. A missing status counts as not revivable.
        node->actionSpriteShow(BattleBase::kActionTypeDisabled);
    }
    // Done even without a node or a status; otherwise inputStart would find the member without an
    // action on each pass.
    manager->setActionData(BattleBase::kCharaTypeParty, uniqueId, action, targetId);
}

void BattleMainScene::inputResetSelectedData() {
    const int current = BattleManager::getOrCreate()->getInputUniqueId();
    // An id of 0 means nobody has been selected yet.
    if (current == 0) return;
    if (Character* node = getCharacter(BattleBase::kCharaTypeParty, current)) node->spotlightHide();
}

void BattleMainScene::inputAttackButtonCallback(engine::Node*, int uniqueId) {
    inputEnd(uniqueId, BattleBase::kActionTypeAttack);
    tutorial_.enqueueEvent(BattleTutorialProcessor::kEventAttack);
}

void BattleMainScene::inputSkillButtonCallback(engine::Node*, int uniqueId) {
    BattleManager* manager = BattleManager::getOrCreate();
    const CharacterStatus* status = manager->getCharacterStatus(BattleBase::kCharaTypeParty, uniqueId);
    // Only a negative charge speed puts a standby sprite in the order display. A speed of -20, for
    // example, is passed as a bonus of -20.0 for this member alone, and the index that comes back
    // is where the sprite goes.
    if (status && status->getSkill() && status->getSkill()->getChargeSpeed() < 0) {
        const BattleManagerBase::SpeedBonus slower{
            {BattleBase::kCharaTypeParty, {{uniqueId, static_cast<float>(status->getSkill()->getChargeSpeed())}}}};
        const int index = manager->getCharacterActionOrderIndex(BattleBase::kCharaTypeParty, uniqueId, true, false, slower);
        if (getActionOrderNode()) {
            getActionOrderNode()->addStandbySprite(index, uniqueId, static_cast<int>(status->getCharacterId()));
        }
    }
    inputEnd(uniqueId, BattleBase::kActionTypeSkill);
    tutorial_.enqueueEvent(BattleTutorialProcessor::kEventSkill);
}

// Stores the commander's action beside the party's. The scene state is left alone, so the selected
// member's buttons stay open and that member still needs a command.
void BattleMainScene::inputEsotericCallback() {
    BattleManager* manager = BattleManager::getOrCreate();
    // Checked again at the press, because the button was activated earlier, when the selection
    // opened.
    if (!manager->isEsotericButtonEnabled()) return;
    playSeMainButton();
    const auto& targets = manager->getTargetUniqueId();
    const int target = targets.count(BattleBase::kCommanderUniqueId) ? targets.at(BattleBase::kCommanderUniqueId) : 0;
    manager->setActionData(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId,
                           BattleBase::kActionTypeEsoteric, target);
    if (getEsotericButton()) getEsotericButton()->inactivate();
    const int index = manager->getCharacterActionOrderIndex(BattleBase::kCharaTypeOwnCommander,
                                                            BattleBase::kCommanderUniqueId, true, false, {});
    const CharacterStatus* commander =
        manager->getCharacterStatus(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId);
    if (getActionOrderNode()) {
        getActionOrderNode()->addStandbySprite(index, BattleBase::kCommanderUniqueId,
                                       commander ? static_cast<int>(commander->getCharacterId()) : 0);
    }
    manager->setEsotericState(BattleBase::kEsotericStateChosen);
    tutorial_.enqueueEvent(BattleTutorialProcessor::kEventEsoteric);
}

// Closes a member's selection. The buttons are shut before the command is stored, so a second
// press cannot store another one or reserve the gauge twice.
void BattleMainScene::inputEnd(int uniqueId, BattleBase::ActionType action) {
    playSeMainButton();
    for (CommandButton* button :
         {static_cast<CommandButton*>(getAttackButton()), static_cast<CommandButton*>(getSkillButton()),
          static_cast<CommandButton*>(getEsotericButton())}) {
        if (button) button->inactivate();
    }
    const auto& targets = BattleManager::getOrCreate()->getTargetUniqueId();
    const int target = targets.count(uniqueId) ? targets.at(uniqueId) : 0;
    inputCommon(uniqueId, action, target);
    // Takes away the marker that inputSetTarget put on the enemy.
    if (Character* enemy = getCharacter(BattleBase::kCharaTypeEnemy, target)) enemy->targetHide();
    setSceneState(&BattleMainScene::inputInit);
}

void BattleMainScene::inputRevival(int uniqueId) {
    BattleManager* manager = BattleManager::getOrCreate();
    const CharacterStatus* status = manager->getCharacterStatus(BattleBase::kCharaTypeParty, uniqueId);
    // Nothing is stored in this case, so the member stays without an action.
    if (!status || !status->isEnabledRevival()) return;
    manager->setActionData(BattleBase::kCharaTypeParty, uniqueId, BattleBase::kActionTypeRevival, 0);
    if (Character* node = getCharacter(BattleBase::kCharaTypeParty, uniqueId)) node->setRevivalFontStandby();
}

void BattleMainScene::inputComplete() {
    BattleManager* manager = BattleManager::getOrCreate();
    // Several members may share a target, and its marker is then simply hidden more than once.
    for (const auto& [member, target] : manager->getTargetUniqueId()) {
        if (target == 0) continue;
        if (Character* enemy = getCharacter(BattleBase::kCharaTypeEnemy, target)) enemy->targetHide();
    }
    for (const auto& [uniqueId, node] : characters_[BattleBase::kCharaTypeParty]) node->actionSpriteHide();
    // Long presses are taken off the characters of every side; inputStart sets them again on the
    // next manual pass.
    for (const auto& [type, byId] : characters_) {
        for (const auto& [uniqueId, node] : byId) node->setKeepTouchCallbackFunc(nullptr, 0.0f);
    }
    if (skillTouch_) skillTouch_->setEnabled(false);
    if (isEnemyBattle_) {
        inputCompleteEnemy();
    } else {
        inputCompletePlayer();
    }
    // Comes after the branch, since both branches read the action data. Emptying it lets the next
    // input phase start with nobody's command set.
    manager->deleteActionData();
    tutorial_.enqueueEvent(BattleTutorialProcessor::kEventInputComplete);
}

// Computes the turn on the device. executeAction has to come first, because the esoteric flags and
// the order data read below are taken from the rules after it.
void BattleMainScene::inputCompleteEnemy() {
    inputResetSelectedData();
    BattleManager* manager = BattleManager::getOrCreate();
    EnemyBattleManager* rules = EnemyBattleManager::getOrCreate();
    rules->executeAction(manager->getActionData());
    manager->setIsEsotericInvoke(rules->getIsEsotericInvoke());
    // The turn's order as it is played: the scene's statuses are still those the turn began with.
    const auto& invoked = rules->getIsEsotericInvoke();
    // A side missing from the map counts as not invoking, and so does a value other than 1.
    auto flag = [&invoked](BattleBase::SideType side) {
        auto it = invoked.find(side);
        return it != invoked.end() && it->second == 1;
    };
    OwnedList<ActionOrder> order =
        manager->createActionOrder(flag(BattleBase::kSideTypePlayer), flag(BattleBase::kSideTypeEnemy), {});
    if (getActionOrderNode()) {
        getActionOrderNode()->resetData(manager->createActionOrderSpriteData(order.view()),
                                        manager->getGimmickIconData());
    }
    manager->setOrderData(rules->getOrderData());
    // Leaves the wait state, so inputSetTarget opens no selection until inputInit runs again.
    inputState_ = kInputStateNone;
    if (getMenuButton()) getMenuButton()->setEnabled(false);
    setOnEscapeKeyReleasedByType(kBackKeyNone);
    setSceneState(&BattleMainScene::actionInit);
}

void BattleMainScene::inputCompletePlayer() {
    inputResetSelectedData();
    // Set before the request goes out, so that it cannot overwrite the state set by the callback.
    // The scene idles until the answer arrives.
    setSceneState(nullptr);
    PlayerBattleManager::getOrCreate()->emitBattle(BattleManager::getOrCreate()->getActionData(), [this] {
        // The order data must be in BattleManager before actionInit starts.
        BattleManager::getOrCreate()->setOrderData(PlayerBattleManager::getOrCreate()->getOrderData());
        inputState_ = kInputStateNone;
        setSceneState(&BattleMainScene::actionInit);
    });
}
