/*
 * Creates the nodes of the battle's two HUD layers, adds the layers to the screen at z 5 and keeps
 * borrowed pointers, so later code drives the same nodes through the getters. Both layers go up
 * hidden and wait for the scene to show them. A widget that can't be created leaves its pointer
 * null while the rest is still built, but a missing layer ends its build method at once and leaves
 * that layer's widgets null too. The first figures shown come from the battle managers, so those
 * must hold the battle's state before the build methods run.
 */
#include "battle/scene/BattleHud.h"

#include <utility>

#include "battle/rules/BattleManager.h"
#include "battle/rules/EnemyBattleManager.h"
#include "battle/view/ActionOrderNode.h"
#include "battle/view/AttackButton.h"
#include "battle/view/AutoButton.h"
#include "battle/view/BaseLayerBottom.h"
#include "battle/view/BaseLayerTop.h"
#include "battle/view/BattleCount.h"
#include "battle/view/DropCount.h"
#include "battle/view/EsotericButton.h"
#include "battle/view/LimitLabel.h"
#include "battle/view/MenuButton.h"
#include "battle/view/SkillButton.h"
#include "battle/view/SkillGauge.h"
#include "engine/Sprite.h"
#include "frame/HeaderDeviceInfo.h"
#include "ui/EngineUtils.h"
#include "ui/TouchBase.h"

void BattleHud::buildTopLayer(engine::Node* screen, const engine::Size& size, bool enemyBattle, int waveCount,
                              bool lessonsRunning, ButtonCallback onAuto, ButtonCallback onMenu) {
    layerTop_ = BaseLayerTop::create();
    if (!layerTop_) return;
    screen->addChild(layerTop_, 5);
    layerTop_->hide(0);
    if (engine::Sprite* line = engine::Sprite::create("image/battle/battle_line02.png")) {
        line->setAnchor({0.5f, 0.0f});
        // Anchored at its bottom centre, the line gets half its own width as x, which puts its
        // left end at the screen's left edge. On a screen 320 high its y is 320 - 34.5 = 285.5.
        line->setPosition({line->contentSize().width / 2, size.height - kTopLineDepth});
        layerTop_->addChild(line);
    }
    if (enemyBattle) {
        battleCount_ = BattleCount::create(waveCount);
        if (battleCount_) {
            battleCount_->setPosition({14.75f, 307.75f});
            // The number comes from the rules and not from a fixed first wave, so a resumed battle
            // shows the wave it stopped in.
            battleCount_->setNum(EnemyBattleManager::getOrCreate()->getNowBattleNum());
            layerTop_->addChild(battleCount_);
        }
        dropCount_ = DropCount::create();
        if (dropCount_) {
            dropCount_->setPosition({96.75f, 307.75f});
            dropCount_->setNum(BattleManager::getOrCreate()->getTotalDropChestCount());
            layerTop_->addChild(dropCount_);
        }
    }
    limitLabel_ = LimitLabel::create();
    if (limitLabel_) {
        limitLabel_->setPosition({225.75f, 307.5f});
        limitLabel_->setVisible(false);
        layerTop_->addChild(limitLabel_);
    }
    autoButton_ = AutoButton::create();
    if (autoButton_) {
        autoButton_->setPosition({335.5f, 308.5f});
        layerTop_->addChild(autoButton_);
        // During the lessons the callback is not attached at all, so enabling the button later
        // does not by itself make AUTO respond.
        if (lessonsRunning) {
            autoButton_->setEnabled(false, EngineUtils::kGrayScale);
        } else {
            autoButton_->setIsOn(BattleManager::getOrCreate()->getIsAuto());
            autoButton_->setTouchCallbackFunc(TouchBase::ShortTouch, std::move(onAuto));
        }
    }
    deviceInfo_ = HeaderDeviceInfo::create();
    if (deviceInfo_) {
        // The 4 is added to the y the node gave itself on creation; just x is set outright.
        deviceInfo_->setPosition({size.width - 120, deviceInfo_->positionY() + 4});
        layerTop_->addChild(deviceInfo_);
    }
    if (enemyBattle) {
        menuButton_ = MenuButton::create();
        if (menuButton_) {
            menuButton_->setPosition({413.0f, 308.5f});
            menuButton_->setTouchCallbackFunc(TouchBase::ShortTouch, std::move(onMenu));
            // MENU starts disabled with or without lessons; the lock is a second state on top of
            // that, so both must be lifted before it can be used.
            menuButton_->setEnabled(false);
            if (lessonsRunning) menuButton_->setLocked(true);
            layerTop_->addChild(menuButton_);
        }
    }
}

void BattleHud::buildBottomLayer(engine::Node* screen) {
    layerBottom_ = BaseLayerBottom::create();
    if (!layerBottom_) return;
    screen->addChild(layerBottom_, 5);
    layerBottom_->hide(0);
    if (engine::Sprite* line = engine::Sprite::create("image/battle/battle_line01.png")) {
        line->setAnchor({0.5f, 1.0f});
        line->setPosition({line->contentSize().width / 2, 84.0f});
        layerBottom_->addChild(line);
    }
    attackButton_ = AttackButton::create();
    skillButton_ = SkillButton::create();
    esotericButton_ = EsotericButton::create();
    const std::pair<CommandButton*, engine::Vec2> buttons[] = {{attackButton_, {522.75f, 43.25f}},
                                                               {skillButton_, {440.25f, 23.75f}}};
    for (const auto& [button, position] : buttons) {
        // The order of the pairs is the order in which the buttons join the layer, and one that
        // failed to be created is passed over.
        if (!button) continue;
        button->setPosition(position);
        button->inactivate();
        layerBottom_->addChild(button);
    }
    if (esotericButton_) {
        esotericButton_->setPosition({361.25f, 23.75f});
        esotericButton_->setEnabled(false);
        layerBottom_->addChild(esotericButton_);
    }
    BattleManager* manager = BattleManager::getOrCreate();
    // The gauge takes the maximum once, here; later refreshes send it a percentage and a number.
    skillGauge_ = SkillGauge::create(manager->getSkillGauge().max);
    if (skillGauge_) {
        skillGauge_->setPosition({159.0f, 10.5f});
        layerBottom_->addChild(skillGauge_);
        refleshSkillGauge();
    }
    actionOrder_ = ActionOrderNode::create();
    if (actionOrder_) {
        // The strip stands on top of the gauge, or on the layer's bottom edge when there is no
        // gauge.
        actionOrder_->setPosition({0.0f, skillGauge_ ? skillGauge_->contentSize().height : 0.0f});
        actionOrder_->setVisible(false);
        layerBottom_->addChild(actionOrder_);
    }
}

void BattleHud::refleshSkillGauge() {
    if (!skillGauge_) return;
    BattleManager* manager = BattleManager::getOrCreate();
    const BattleValue<float>& gauge = manager->getSkillGauge();
    // A current value of 30 with a maximum of 120 gives 25 percent. A maximum of 0 gives an empty
    // bar instead of a division by zero. The number beside it is a separate figure from the
    // manager, so bar and number need not agree.
    skillGauge_->setGaugePercentage(gauge.max > 0 ? gauge.current / gauge.max * 100.0f : 0.0f);
    skillGauge_->setNum(manager->getSkillGaugeExcludeReserveData());
}

void BattleHud::viewSpeedChallengeTurn(int turns) {
    if (limitLabel_) limitLabel_->setValue(1, turns);
}
