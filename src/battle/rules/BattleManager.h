#pragma once

#include <map>
#include <utility>
#include <vector>

#include "battle/rules/ActionData.h"
#include "battle/rules/BattleManagerBase.h"
#include "battle/rules/CombatantRecords.h"
#include "battle/rules/OwnedList.h"
#include "core/PHPDefine.h"
#include "lib/BaseSingle.h"

// The battle scene's own copy of the battle state. The scene builds its display from it, records
// the player's choices and the skill gauge they reserve during input, walks the turn's order and
// playback records while it plays a turn, and keeps the settings of the battle (backgrounds, view
// types, stage element, situation, key character bonus, auto play, whether a continue may be
// offered). After a turn has been computed the scene copies the outcome in.
class BattleManager : public BattleManagerBase, public BaseSingle<BattleManager> {
public:
    // A party member's skill experience and level when the battle began, for the result.
    struct InitSkillData {
        int userCharacterId = 0;
        float skillExp = 0.0f;
        int skillLevel = 0;
        bool operator==(const InitSkillData& other) const = default;
    };
    using ActionDataMap = std::map<int, ActionData*>;
    using CharaViewTypes = std::map<BattleBase::CharaType, std::map<int, PHPDefine::CharaViewType>>;
    // (gimmick type, the friend's character id or 0), one per gimmick.
    using GimmickIconData = std::vector<std::pair<PHPDefine::BattleGimmickType, int>>;

    BattleManager() = default;
    ~BattleManager() override = default;
    bool initFromCreateInstance() override { return true; }

    // set-up
    // The base state again, no choice, reservation or target, result none, auto off, no stage
    // element, situation or key character. The continue permission, backgrounds, view types and
    // what the result needs of the start stay.
    void init() override;
    // One battle's start: copies of the statuses, order and friend, and the battle's settings.
    // The esoterics are stored as they are (the commander already carries its attack).
    void init(const StatusMap& statuses, const std::vector<ActionOrder*>& actionOrder,
              const BattleValue<float>& skillGauge, const CharacterStatus* friendStatus,
              const std::map<BattleBase::CharaType, int>& characterViewMax, bool continueEnabled, int esotericGauge,
              unsigned bgId, unsigned bgSkyId, const CharaViewTypes& charaViewTypes,
              const EsotericStatusMap& esotericStatuses, int questLimit, PHPDefine::CharacterElement stageEffectElement,
              BattleBase::SituationType situationType, PHPDefine::KeyCharacterBonusKind keyCharacterBonusKind,
              int keyCharacterId);
    // A computed turn's statuses and order; the current order starts again from it.
    void setData(const StatusMap& statuses, const std::vector<ActionOrder*>& actionOrder);
    void setCharaViewTypes(BattleBase::CharaType charaType, const std::map<int, PHPDefine::CharaViewType>& types);

    // the part of this turn's order not yet played
    std::vector<ActionOrder*> getActionOrderCurrentData() const { return actionOrderCurrent_.view(); }
    // Copies the whole order and notes each party character's place in it.
    void setActionOrderCurrentData();
    void setActionOrderCurrentData(const std::vector<ActionOrder*>& actionOrder);
    void deleteActionOrderCurrentData() { actionOrderCurrent_.clear(); }
    void dropActionOrderCurrentData(size_t index) { actionOrderCurrent_.erase(index); }
    void dropActionOrderCurrentDataFirstData() { actionOrderCurrent_.erase(0); }
    // (unique id, place in the order) of each party character when the order was copied.
    const std::vector<std::pair<int, int>>& getPartyOrderIndex() const { return partyOrderIndex_; }
    // Null when the current order is empty or its first combatant is gone.
    CharacterStatus* getCharacterStatusByCurrentFirstData() const;
    // Null when the first combatant chose nothing.
    ActionData* getActionDataByCurrentFirstData() const;
    std::vector<ActionOrderSpriteData> getActionOrderSpriteData() const {
        return createActionOrderSpriteData(actionOrderCurrent_.view());
    }
    // Where the combatant would act in an order built now with these arguments; 0 when it is
    // absent or would not be in it.
    int getCharacterActionOrderIndex(BattleBase::CharaType charaType, int uniqueId, bool includeOwnCommander,
                                     bool includeOpposingCommander, const SpeedBonus& speedBonus) const;

    // the member being asked at input
    int getInputUniqueId() const { return inputUniqueId_; }
    void setInputUniqueId(int uniqueId) { inputUniqueId_ = uniqueId; }
    int getInputOrderIndex() const { return inputOrderIndex_; }
    void setInputOrderIndex(int index) { inputOrderIndex_ = index; }

    // choices
    void setActionData(BattleBase::CharaType charaType, int uniqueId, BattleBase::ActionType actionType,
                       int targetUniqueId);
    void setActionData(BattleBase::CharaType charaType, const ActionDataMap& actions);
    CombatantRecords<ActionData>::View getActionData() const { return actionData_.view(); }
    ActionData* getActionData(BattleBase::CharaType charaType, int uniqueId) const {
        return actionData_.find(charaType, uniqueId);
    }
    // 0 without a choice.
    BattleBase::ActionType getActionType(BattleBase::CharaType charaType, int uniqueId) const;
    bool checkSetActionData(BattleBase::CharaType charaType, int uniqueId) const {
        return getActionData(charaType, uniqueId) != nullptr;
    }
    void deleteActionData(BattleBase::CharaType charaType, int uniqueId);
    void deleteActionData() { actionData_.clear(); }

    // chosen targets, kept from turn to turn (key 0: the commander's esoteric)
    const std::map<int, int>& getTargetUniqueId() const { return targetUniqueId_; }
    void setTargetUniqueId(int uniqueId, int targetUniqueId) { targetUniqueId_[uniqueId] = targetUniqueId; }
    // Forgets every choice that aims at that combatant, so that none aims at a fallen enemy.
    void clearSkillTargetUniqueId(int targetUniqueId);

    // skill gauge reservations: the input reserves, only the turn computation spends
    // The current gauge less each reservation in turn, never below 0 on the way.
    float getSkillGaugeExcludeReserveData() const;
    bool isEnoughSkillGauge(float cost) const { return cost <= getSkillGaugeExcludeReserveData(); }
    // Refused when the gauge left does not cover it.
    void addReserveSkillGauge(float cost);
    // The first reservation of that cost.
    void eraseReserveSkillGauge(float cost);
    void clearReserveSkillGauge() { skillGaugeReserve_.clear(); }
    const std::vector<float>& getSkillGaugeReserve() const { return skillGaugeReserve_; }

    // playback records
    void setOrderData(const std::vector<OrderData*>& records);
    void deleteOrderDataFirst() { editOrderData().erase(0); }

    // other questions
    int getCharacterMax(BattleBase::CharaType charaType) const {
        return static_cast<int>(getCharacterStatus(charaType).size());
    }
    // The commander takes part.
    bool isEsoteric() const {
        return isSetCharacterStatus(BattleBase::kCharaTypeOwnCommander, BattleBase::kCommanderUniqueId);
    }
    bool isEsotericButtonEnabled() const;
    GimmickIconData toGimmickIconData(const GimmickTypes& gimmickTypes) const;
    GimmickIconData getGimmickIconData() const { return toGimmickIconData(getGimmickTypes()); }
    int getTotalDropChestCount() const;

    // the battle's settings
    bool getIsEnemyBattle() const { return isEnemyBattle_; }
    void setIsEnemyBattle(bool enemyBattle) { isEnemyBattle_ = enemyBattle; }
    BattleBase::ResultType getResultType() const { return resultType_; }
    void setResultType(BattleBase::ResultType type) { resultType_ = type; }
    bool getIsAuto() const { return isAuto_; }
    void setIsAuto(bool isAuto) { isAuto_ = isAuto; }
    bool getContinueEnabled() const { return continueEnabled_; }
    unsigned getBgId() const { return bgId_; }
    unsigned getBgSkyId() const { return bgSkyId_; }
    const CharaViewTypes& getCharaViewTypes() const { return charaViewTypes_; }
    int getInitEsotericLevel() const { return initEsotericLevel_; }
    void setInitEsotericLevel(int level) { initEsotericLevel_ = level; }
    const std::map<int, InitSkillData>& getInitSkillData() const { return initSkillData_; }
    void setInitSkillData(const std::map<int, InitSkillData>& data) { initSkillData_ = data; }
    PHPDefine::CharacterElement getStageEffectElement() const { return stageEffectElement_; }
    void setStageEffectElement(PHPDefine::CharacterElement element) { stageEffectElement_ = element; }
    BattleBase::SituationType getSituationType() const { return situationType_; }
    PHPDefine::KeyCharacterBonusKind getKeyCharacterBonusKind() const { return keyCharacterBonusKind_; }
    int getKeyCharacterId() const { return keyCharacterId_; }
    bool getIsBattleDebug() const { return isBattleDebug_; }
    void setIsBattleDebug(bool debug) { isBattleDebug_ = debug; }

private:
    OwnedList<ActionOrder> actionOrderCurrent_;
    std::vector<std::pair<int, int>> partyOrderIndex_;
    int inputUniqueId_ = 0;
    int inputOrderIndex_ = 0;
    std::vector<float> skillGaugeReserve_;
    std::map<int, int> targetUniqueId_;
    bool isEnemyBattle_ = false;
    CombatantRecords<ActionData> actionData_;
    BattleBase::ResultType resultType_ = BattleBase::kResultTypeNone;
    bool isAuto_ = false;
    bool continueEnabled_ = false;
    unsigned bgId_ = 0;
    unsigned bgSkyId_ = 0;
    CharaViewTypes charaViewTypes_;
    int initEsotericLevel_ = 0;
    std::map<int, InitSkillData> initSkillData_;
    PHPDefine::CharacterElement stageEffectElement_ = PHPDefine::kCharacterElementNone;
    BattleBase::SituationType situationType_ = BattleBase::kSituationTypeNone;
    PHPDefine::KeyCharacterBonusKind keyCharacterBonusKind_ = PHPDefine::kKeyCharacterBonusKindNone;
    int keyCharacterId_ = 0;
    bool isBattleDebug_ = false;
};
