#pragma once

#include <map>
#include <vector>

#include "battle/rules/ActionOrder.h"
#include "battle/rules/ActionOrderSpriteData.h"
#include "battle/rules/BattleBase.h"
#include "battle/rules/BattleValue.h"
#include "battle/rules/CharacterStatus.h"
#include "battle/rules/CombatantRecords.h"
#include "battle/rules/EsotericStatus.h"
#include "battle/rules/OrderData.h"
#include "battle/rules/OwnedList.h"
#include "battle/rules/OwnedMap.h"
#include "battle/rules/OwnedRecord.h"
#include "battle/rules/StatusSnapshot.h"
#include "battle/rules/TurnStartData.h"
#include "core/PHPDefine.h"

// The battle state the three battle managers share (the scene's copy, the on-device rules and
// the arena relay): every combatant, the turn's order and playback records, the two gauges, the
// counters the result screen needs, gimmicks, drops and limits. It builds a turn's order from
// the combatants' speeds. It owns every record it holds; getters of maps and lists hand out
// copies whose pointers stay owned here. Main thread only.
class BattleManagerBase {
public:
    using StatusMap = CombatantRecords<CharacterStatus>::View;
    using StatusTypeMap = std::map<int, CharacterStatus*>;
    using TurnStartMap = CombatantRecords<TurnStartData>::View;
    using EsotericStatusMap = std::map<BattleBase::SideType, EsotericStatus*>;
    using GimmickTypes = std::vector<PHPDefine::BattleGimmickType>;
    // A bonus to a combatant's speed in the order: chara type -> unique id -> bonus.
    using SpeedBonus = std::map<BattleBase::CharaType, std::map<int, float>>;

    // The keys of the suspended-battle file.
    static constexpr const char* kDataKeyBattleData = "battle_data";
    static constexpr const char* kDataKeyCharacterStatus = "character_status";
    static constexpr const char* kDataKeyFriendStatus = "friend_status";
    static constexpr const char* kDataKeyTotalDownCount = "total_down_count";
    static constexpr const char* kDataKeySkillGauge = "skill_gauge";
    static constexpr const char* kDataKeyEsotericGauge = "esoteric_gauge";
    static constexpr const char* kDataKeyEsotericState = "esoteric_state";
    static constexpr const char* kDataKeyTurnCount = "turn_count";
    static constexpr const char* kDataKeyOverKillCount = "over_kill_count";
    static constexpr const char* kDataKeySkillUseCount = "skill_use_count";
    static constexpr const char* kDataKeyEsotericUseCount = "esoteric_use_cnt";
    static constexpr const char* kDataKeyLimitTurn = "limit_turn";
    static constexpr const char* kDataKeyBattleTurn = "battle_turn";
    static constexpr const char* kDataKeyEnemySkillCount = "enemy_skill_count";
    static constexpr const char* kDataKeyTotalRevivalCount = "total_revival_count";
    static constexpr const char* kDataKeyNowBattleNum = "now_battle_num";
    static constexpr const char* kDataKeyContinueCount = "continue_count";
    static constexpr const char* kDataKeyCharaKindKillCounts = "chara_kind_kill_counts";
    static constexpr const char* kDataKeySkillKill = "skill_kill";

    BattleManagerBase() = default;
    virtual ~BattleManagerBase() = default;
    BattleManagerBase(const BattleManagerBase&) = delete;
    BattleManagerBase& operator=(const BattleManagerBase&) = delete;

    // Back to the state of a fresh manager: no combatant, order or record, gauges empty, the
    // esoteric state none, no limit (limit turn -1).
    virtual void init();

    // combatants
    StatusMap getCharacterStatus() const { return statuses_.view(); }
    // getCharacterStatus() names no chara type at all, without building it.
    bool namesNoCharacterType() const { return statuses_.typeCount() == 0; }
    // The type's combatants; empty when it has none.
    StatusTypeMap getCharacterStatus(BattleBase::CharaType charaType) const { return statuses_.view(charaType); }
    // The same as held, without building a map: walks over it must not add or remove
    // combatants of the type.
    const OwnedMap<int, CharacterStatus>& statusesOf(BattleBase::CharaType charaType) const {
        return statuses_.table(charaType);
    }
    // Every combatant in the order getCharacterStatus() gives, without building it:
    // `visit(charaType, uniqueId, status)`. The walk must not add or remove combatants.
    template <class Visit>
    void forEachCharacterStatus(Visit&& visit) const {
        statuses_.forEach([&visit](BattleBase::CharaType charaType, int uniqueId, CharacterStatus& status) {
            visit(charaType, uniqueId, &status);
        });
    }
    // The combatant or null.
    CharacterStatus* getCharacterStatus(BattleBase::CharaType charaType, int uniqueId) const {
        return statuses_.find(charaType, uniqueId);
    }
    // The combatants now as a playback record keeps them: every status equal to the one
    // `previous` (none for null) holds under its key is shared with it, the others copied.
    StatusSnapshot takeStatusSnapshot(const StatusSnapshot* previous) const {
        return StatusSnapshot::taken(statuses_, previous);
    }
    // Each replaces what it covers with copies of the non-null statuses given.
    virtual void setCharacterStatus(const StatusMap& statuses);
    virtual void setCharacterStatus(BattleBase::CharaType charaType, const StatusTypeMap& statuses);
    // Stored under the status's own chara type; a party character's skill uses start again at 0.
    // Null changes nothing.
    virtual void setCharacterStatus(int uniqueId, const CharacterStatus* status);
    virtual void deleteCharacterStatus();
    virtual void deleteCharacterStatus(BattleBase::CharaType charaType);
    bool isSetCharacterStatus(BattleBase::CharaType charaType, int uniqueId) const {
        return getCharacterStatus(charaType, uniqueId) != nullptr;
    }
    // Present and alive.
    bool isCharacterExist(BattleBase::CharaType charaType, int uniqueId) const;
    // Commanders (base type 1: chara types 1 and 2) or characters (2: types 3 and 4); 0 for any
    // other base type.
    int getCharacterNumByCharaBaseType(BattleBase::CharaBaseType baseType) const;
    // The type's fallen combatants.
    int getDownCharacterNumByCharaType(BattleBase::CharaType charaType) const;
    // The support character, kept apart from the status table; null when there is none.
    CharacterStatus* getFriendCharacterStatus() const { return friendStatus_.get(); }
    void setFriendCharacterStatus(const CharacterStatus* status) { friendStatus_.reset(status); }
    void deleteFriendCharacterStatus() { friendStatus_.reset(nullptr); }

    // order and playback
    std::vector<ActionOrder*> getActionOrderData() const { return actionOrder_.view(); }
    virtual void setActionOrderData(const std::vector<ActionOrder*>& actionOrder);
    virtual void deleteActionOrderData() { actionOrder_.clear(); }
    std::vector<OrderData*> getOrderData() const { return orderData_.view(); }
    virtual void deleteOrderData() { orderData_.clear(); }
    // A fresh order of the combatants, fastest first (speed plus its bonus), the fallen party
    // characters and enemies after everyone else. The friend is always in; each commander only
    // when flagged. The caller keeps the list.
    OwnedList<ActionOrder> createActionOrder(bool includeOwnCommander, bool includeOpposingCommander,
                                             const SpeedBonus& speedBonus) const;
    // One strip icon per entry, from the combatants held here.
    std::vector<ActionOrderSpriteData> createActionOrderSpriteData(const std::vector<ActionOrder*>& order) const;
    TurnStartMap getTurnStartData() const { return turnStartData_.view(); }
    void setTurnStartData(const TurnStartMap& data) { turnStartData_.assign(data); }
    // Replaces the record under that key.
    void setTurnStartData(BattleBase::CharaType charaType, int uniqueId, const TurnStartData& data) {
        turnStartData_.set(charaType, uniqueId, data);
    }
    void deleteTurnStartData() { turnStartData_.clear(); }

    // gauges
    const BattleValue<float>& getSkillGauge() const { return skillGauge_; }
    // Only the player's side has a skill gauge; within 0..max.
    void addSkillGauge(BattleBase::SideType side, float value);
    void subSkillGauge(BattleBase::SideType side, float value);
    int getEsotericGauge() const { return esotericGauge_; }
    void setEsotericGauge(int gauge) { esotericGauge_ = gauge; }
    // Both stay within 0..kEsotericGaugeMax, whatever the value.
    void addEsotericGauge(int value);
    void subEsotericGauge(int value);
    int getTurnGainEsotericGauge() const { return turnGainEsotericGauge_; }
    BattleBase::EsotericState getEsotericState() const { return esotericState_; }
    void setEsotericState(BattleBase::EsotericState state) { esotericState_ = state; }
    EsotericStatusMap getEsotericStatus() const { return esotericStatus_.view(); }
    // The side's esoteric or null, without a copy of the table.
    const EsotericStatus* findEsotericStatus(BattleBase::SideType side) const { return esotericStatus_.find(side); }
    // Replaces both sides' esoterics. The player's own one starts charging, sets the gauge gain
    // per turn and gives the commander its attack (base and current) when it is present.
    void setEsotericStatus(const EsotericStatus* own, const EsotericStatus* opponent);

    // counters of the result
    const std::map<BattleBase::SideType, int>& getTotalDownCount() const { return totalDownCount_; }
    int getTurnCount() const { return turnCount_; }
    void setTurnCount(int count) { turnCount_ = count; }
    BattleBase::ResultType getTurnStartResultType() const { return turnStartResultType_; }
    void setTurnStartResultType(BattleBase::ResultType type) { turnStartResultType_ = type; }
    int getOverKillCount() const { return overKillCount_; }
    void setOverKillCount(int count) { overKillCount_ = count; }
    const std::map<PHPDefine::CharacterKind, int>& getCharaKindKillCountMap() const { return charaKindKillCount_; }
    void setCharaKindKillCountMap(const std::map<PHPDefine::CharacterKind, int>& counts) { charaKindKillCount_ = counts; }
    int getKillWithSkill() const { return killWithSkill_; }
    void setKillWithSkill(int count) { killWithSkill_ = count; }
    const std::map<int, int>& getSkillUseCnt() const { return skillUseCnt_; }
    void setSkillUseCnt(const std::map<int, int>& counts) { skillUseCnt_ = counts; }
    // One more skill use by the combatant.
    void addSkillUseCnt(int uniqueId);
    int getEsotericUseCnt() const { return esotericUseCnt_; }
    void setEsotericUseCnt(int count) { esotericUseCnt_ = count; }
    const std::map<BattleBase::SideType, int>& getIsEsotericInvoke() const { return isEsotericInvoke_; }
    void setIsEsotericInvoke(const std::map<BattleBase::SideType, int>& invoked) { isEsotericInvoke_ = invoked; }

    // gimmicks, drops and what is shown
    const GimmickTypes& getGimmickTypes() const { return gimmickTypes_; }
    void setGimmickTypes(const GimmickTypes& types) { gimmickTypes_ = types; }
    // The gimmick of the action just taken is spent.
    void dropFirstGimmickType() {
        if (!gimmickTypes_.empty()) gimmickTypes_.erase(gimmickTypes_.begin());
    }
    BattleBase::GimmickPattern getGimmickPattern() const { return gimmickPattern_; }
    void setGimmickPattern(BattleBase::GimmickPattern pattern) { gimmickPattern_ = pattern; }
    const std::map<BattleBase::CharaType, int>& getCharacterViewMax() const { return characterViewMax_; }
    const std::map<BattleBase::ChestType, int>& getChestDropCount() const { return chestDropCount_; }
    void setChestDropCount(const std::map<BattleBase::ChestType, int>& counts) { chestDropCount_ = counts; }
    int getTotalDropGold() const { return totalDropGold_; }
    void setTotalDropGold(int gold) { totalDropGold_ = gold; }
    // The conversation to play, 0 for none.
    int getConversationScriptId() const { return conversationScriptId_; }
    void setConversationScriptId(int id) { conversationScriptId_ = id; }

    // limits
    // A turn-limited quest of n turns (nothing for n below 1).
    void setQuestLimit(int turns);
    // The turns left on a turn-limited quest, else 0.
    int getQuestLimitValue() const;
    // A boss to beat within n turns (nothing for n below 1).
    void setSpeedChallenge(int turns);
    int getLimitTurn() const { return limitTurn_; }
    void setLimitTurn(int turns) { limitTurn_ = turns; }
    int getLimitTurnMax() const { return limitTurnMax_; }
    void setLimitTurnMax(int turns) { limitTurnMax_ = turns; }
    BattleBase::QuestLimitType getQuestLimitType() const { return questLimitType_; }
    void setQuestLimitType(BattleBase::QuestLimitType type) { questLimitType_ = type; }
    int getSpeedChallengeTurnMax() const { return speedChallengeTurnMax_; }
    void setSpeedChallengeTurnMax(int turns) { speedChallengeTurnMax_ = turns; }
    // Turns completed in the current wave.
    int getBattleTurn() const { return battleTurn_; }
    void setBattleTurn(int turns) { battleTurn_ = turns; }
    bool getIsTimeLimit() const { return isTimeLimit_; }
    void setIsTimeLimit(bool warning) { isTimeLimit_ = warning; }
    bool getIsChallengeFailed() const { return isChallengeFailed_; }
    void setIsChallengeFailed(bool failed) { isChallengeFailed_ = failed; }

protected:
    // What the managers change in place while they compute or restore a turn.
    OwnedList<ActionOrder>& editActionOrder() { return actionOrder_; }
    OwnedList<OrderData>& editOrderData() { return orderData_; }
    std::map<BattleBase::SideType, int>& editTotalDownCount() { return totalDownCount_; }
    BattleValue<float>& editSkillGauge() { return skillGauge_; }
    std::map<BattleBase::CharaType, int>& editCharacterViewMax() { return characterViewMax_; }
    std::map<PHPDefine::CharacterKind, int>& editCharaKindKillCountMap() { return charaKindKillCount_; }
    // A copy of each side's esoteric, without what setEsotericStatus does to the battle.
    void storeEsotericStatus(BattleBase::SideType side, const EsotericStatus* status);

private:
    CombatantRecords<CharacterStatus> statuses_;
    OwnedList<ActionOrder> actionOrder_;
    OwnedList<OrderData> orderData_;
    std::map<BattleBase::SideType, int> totalDownCount_;
    BattleValue<float> skillGauge_;
    int esotericGauge_ = 0;
    int turnGainEsotericGauge_ = 0;
    BattleBase::EsotericState esotericState_ = BattleBase::kEsotericStateNone;
    OwnedMap<BattleBase::SideType, EsotericStatus> esotericStatus_;
    int turnCount_ = 0;
    BattleBase::ResultType turnStartResultType_ = BattleBase::kResultTypeNone;
    int overKillCount_ = 0;
    std::map<PHPDefine::CharacterKind, int> charaKindKillCount_;
    int killWithSkill_ = 0;
    GimmickTypes gimmickTypes_;
    BattleBase::GimmickPattern gimmickPattern_ = static_cast<BattleBase::GimmickPattern>(0);
    OwnedRecord<CharacterStatus> friendStatus_;
    std::map<BattleBase::SideType, int> isEsotericInvoke_;
    std::map<BattleBase::CharaType, int> characterViewMax_;
    std::map<BattleBase::ChestType, int> chestDropCount_;
    int totalDropGold_ = 0;
    int conversationScriptId_ = 0;
    CombatantRecords<TurnStartData> turnStartData_;
    std::map<int, int> skillUseCnt_;
    int esotericUseCnt_ = 0;
    int limitTurn_ = -1;
    int limitTurnMax_ = 0;
    BattleBase::QuestLimitType questLimitType_ = BattleBase::kQuestLimitTypeNone;
    int speedChallengeTurnMax_ = 0;
    int battleTurn_ = 0;
    bool isTimeLimit_ = false;
    bool isChallengeFailed_ = false;
};
