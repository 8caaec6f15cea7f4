#pragma once

#include <functional>

#include "engine/Geometry.h"

class ActionOrderNode;
class AttackButton;
class AutoButton;
class BaseLayerBottom;
class BaseLayerTop;
class BattleCount;
class DropCount;
class EsotericButton;
class HeaderDeviceInfo;
class LimitLabel;
class MenuButton;
class SkillButton;
class SkillGauge;
namespace engine {
class Node;
}

// The battle screen's HUD: the top layer (the wave and drop counters, the turn limit, AUTO, the
// device header, MENU) and the bottom layer (ATK, SKILL, the esoteric, the skill gauge and the
// turn-order strip). It builds them onto the screen once and keeps the nodes; the screen drives
// them and wires what the buttons do.
class BattleHud {
public:
    using ButtonCallback = std::function<void(engine::Node*)>;

    // The top HUD's line lies this far below the top edge of the screen.
    static constexpr float kTopLineDepth = 34.5f;

    // The top layer. The counters and MENU only in a battle against enemies; before the lessons
    // are over AUTO is greyed and MENU locked.
    void buildTopLayer(engine::Node* screen, const engine::Size& size, bool enemyBattle, int waveCount,
                       bool lessonsRunning, ButtonCallback onAuto, ButtonCallback onMenu);
    // The bottom layer: the commands inactive, the esoteric disabled, the strip hidden.
    void buildBottomLayer(engine::Node* screen);

    // The gauge and its number as the battle's skill gauge stands.
    void refleshSkillGauge();
    void viewSpeedChallengeTurn(int turns);

    BaseLayerTop* getBaseLayerTop() const { return layerTop_; }
    BaseLayerBottom* getBaseLayerBottom() const { return layerBottom_; }
    BattleCount* getBattleCount() const { return battleCount_; }
    DropCount* getDropCount() const { return dropCount_; }
    LimitLabel* getLimitLabel() const { return limitLabel_; }
    AutoButton* getAutoButton() const { return autoButton_; }
    HeaderDeviceInfo* getDeviceInfo() const { return deviceInfo_; }
    MenuButton* getMenuButton() const { return menuButton_; }
    AttackButton* getAttackButton() const { return attackButton_; }
    SkillButton* getSkillButton() const { return skillButton_; }
    EsotericButton* getEsotericButton() const { return esotericButton_; }
    SkillGauge* getSkillGauge() const { return skillGauge_; }
    ActionOrderNode* getActionOrderNode() const { return actionOrder_; }

private:
    // children of the screen's scene graph, borrowed
    BaseLayerTop* layerTop_ = nullptr;
    BaseLayerBottom* layerBottom_ = nullptr;
    BattleCount* battleCount_ = nullptr;
    DropCount* dropCount_ = nullptr;
    LimitLabel* limitLabel_ = nullptr;
    AutoButton* autoButton_ = nullptr;
    HeaderDeviceInfo* deviceInfo_ = nullptr;
    MenuButton* menuButton_ = nullptr;
    AttackButton* attackButton_ = nullptr;
    SkillButton* skillButton_ = nullptr;
    EsotericButton* esotericButton_ = nullptr;
    SkillGauge* skillGauge_ = nullptr;
    ActionOrderNode* actionOrder_ = nullptr;
};
