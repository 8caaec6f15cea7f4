#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/rules/ActionData.h"
#include "battle/rules/ActionResultData.h"
#include "battle/rules/AilmentGiveData.h"
#include "battle/rules/AttackPriority.h"
#include "battle/rules/BattleManagerBase.h"
#include "battle/rules/CombatantRecords.h"
#include "battle/rules/EnemySkillData.h"
#include "battle/rules/EnemyStatus.h"
#include "battle/rules/FriendActionData.h"
#include "battle/rules/OwnedMap.h"
#include "battle/rules/OwnedRecord.h"
#include "battle/rules/StageEffectData.h"
#include "battle/rules/ValueText.h"
#include "core/PHPDefine.h"
#include "data/ini/ThemaSkillEffectInitData.h"
#include "engine/Value.h"
#include "lib/BaseSingle.h"

// The player-versus-environment rules engine: the battle's waves of enemies and what they drop,
// the set-up of a battle and of each wave, the gimmick draw, theme statuses, the battle's
// conversations, falls, revivals, continues and cleared waves, and the suspended-battle file a
// cut-off battle resumes from; and the numbers of the fight: every hit, the enemies' skill choice
// and targeting, skills, ailments, heals and the equipment's specials. Its own shuffles draw on
// the stream "battle.own", its rolls on "battle", so that a seed replays a battle. Main thread
// only.
class EnemyBattleManager : public BattleManagerBase, public BaseSingle<EnemyBattleManager> {
public:
    // Which resurrection a continue plays: none, after "/quest/continue.php", after a purchase.
    enum ResurrectionType : int { kResurrectionTypeNone = 0, kResurrectionTypeContinue = 1, kResurrectionTypeShop = 2 };

    // enemy unique id -> the wave's enemy
    using Wave = std::map<int, EnemyStatus*>;
    using Waves = std::vector<Wave>;
    // (value, conversation id) pairs by conversation type: 1 wave start and 2 wave won (value the
    // wave number), 3 boss appearance (0), 4 boss HP under a threshold (1, 2, 3), 5 boss wave won.
    using Conversations = std::map<PHPDefine::BattleConversationType, std::vector<std::pair<int, int>>>;
    using ChestTable = std::map<int, BattleBase::ChestType>;
    using GoldTable = std::map<int, int>;
    using ResultMap = CombatantRecords<ActionResultData>;
    using CharaViewTypes = std::map<BattleBase::CharaType, std::map<int, PHPDefine::CharaViewType>>;
    using SkillPatterns = std::map<PHPDefine::EnemySkillPattern, EnemySkillData*>;
    // The turn's chosen actions, by chara type and unique id (the working copies of a turn).
    using ActionMap = CombatantRecords<ActionData>;
    using AilmentGiveMap = std::map<PHPDefine::AilmentWholeType, AilmentGiveData*>;
    // Gauge gains of one hit: (first hit, later hits).
    using GaugeGains = std::pair<float, float>;

    // The damage a skill deals to one target: its hits and the product of its damage values.
    class DamageFuncData {
    public:
        // One more damage value: its multiplier multiplies in, the larger hit count stays.
        void add(int hitCount, float multiplier) {
            hitCount_ = std::max(hitCount_, hitCount);
            multiplier_ *= multiplier;
        }
        int getHitCount() const { return hitCount_; }
        float getMultiplier() const { return multiplier_; }

    private:
        int hitCount_ = 0;
        float multiplier_ = 1.0f;
    };
    // The ailments a skill may give one target, merged by whole type, and how often they roll.
    class AilmentFuncData {
    public:
        // Merges another source of the whole type into its record, or stores a new one.
        void setGiveData(int rate, int turns, int value, PHPDefine::AilmentWholeType wholeType);
        AilmentGiveMap getGiveData() const { return giveData_.view(); }
        int getRollCount() const { return rollCount_; }
        void setRollCount(int count) { rollCount_ = count; }

    private:
        int rollCount_ = 0;
        OwnedMap<PHPDefine::AilmentWholeType, AilmentGiveData> giveData_;
    };
    // A heal (HP to restore) or a revival of one target.
    class SupportFuncData {
    public:
        SupportFuncData() = default;
        SupportFuncData(int value, bool revive) : value_(value), revive_(revive) {}
        int getValue() const { return value_; }
        bool getRevive() const { return revive_; }

    private:
        int value_ = 0;
        bool revive_ = false;
    };
    using DamageTable = CombatantRecords<DamageFuncData>;
    using AilmentTable = CombatantRecords<AilmentFuncData>;
    using SupportTable = CombatantRecords<SupportFuncData>;

    // The stream of the manager's own generator (every shuffle).
    static constexpr const char* kOwnRandomStream = "battle.own";
    // The settings role of the suspended-battle file's AES-128 key.
    static constexpr const char* kSuspendedDataKeyRole = "suspendedBattle";
    // The 16-byte key of the suspended-battle file: a setting of the build, read when asked for.
    static std::string kSuspendedDataKey();
    // The continue count stops here.
    static constexpr int kContinueCountMax = 99999;
    // Down and revival counts stop here.
    static constexpr int kCountMax = 100;
    // Gimmick mode in which every slot holds gimmick 5 (the battle tutorial's).
    static constexpr int kGimmickModeFriendOnly = 2;
    // Hits of one action on one target, and rolls of one ailment table: a master's count beyond
    // these would only make a turn endless.
    static constexpr int kHitCountMax = 100;
    static constexpr int kRollCountMax = 100;
    // The encounter kind of a boss wave: its enemies draw from their pattern 0 only.
    static constexpr int kEncountKindBoss = 4;
    // Gains of the player's side per hit: attacks (first, later) and skills (first, later).
    static constexpr float kAttackGaugeGainFirst = 5.0f;
    static constexpr float kAttackGaugeGainLater = 2.0f;
    static constexpr float kSkillGaugeGainFirst = 2.5f;
    static constexpr float kSkillGaugeGainLater = 1.0f;

    EnemyBattleManager() = default;
    ~EnemyBattleManager() override;
    bool initFromCreateInstance() override { return true; }

    // set-up
    // Back to a fresh manager: no wave, drop, stage effect, theme record or enemy skill; wave 1 of
    // 0, no continue, gimmick mode 0; then the base reset.
    void init() override;
    // One battle: the waves (copies, the stage effect applied), the party and the friend with the
    // stage effect applied, the skill gauge and its maximum, gimmicks, theme gauges, the battle's
    // conversations, esoterics, theme ids and limits.
    void init(const Waves& waves, const StatusMap& statuses, const CharacterStatus* friendStatus,
              BattleBase::GimmickPattern gimmickPattern, int gimmickCorrectNum,
              PHPDefine::CharacterElement stageElement, BattleBase::StageEffect buff, BattleBase::StageEffect debuff,
              const ThemaSkillEffectInitData* themaSkillEffect, const Conversations& conversations,
              const EsotericStatusMap& esotericStatuses, const std::vector<int>& partyThemaIds,
              const std::vector<std::vector<int>>& enemyThemaIdsByWave, int questLimit, int speedChallenge,
              float initialSkillGaugeRatio);
    // Every combatant at its maximum HP.
    void setInitStatus();
    // Starts the current wave: its enemies into the fight, their skills, the order and gimmicks
    // of its first turn, and its conversations.
    void setBeginBattleData();
    // A fresh order of the turn (when there are combatants), without speed bonuses.
    void createActionOrder(bool includeOwnCommander, bool includeOpposingCommander);
    // The next turn's gimmicks, one per slot of `count` (party members and enemies).
    void createGimmickData(int count);
    // Each living party member's and enemy's theme status from its side's theme skills.
    void resetThemaSkillStatus();
    using BattleManagerBase::setConversationScriptId;
    // Makes the first conversation of the type with that value pending (consuming it); whether a
    // conversation is pending.
    bool setConversationScriptId(PHPDefine::BattleConversationType type, int value);
    // An enemy of the current wave that enters with an encounter kind (a boss).
    bool isBoss(BattleBase::CharaType charaType, int uniqueId) const;
    void deleteEnemyStatus();
    void deleteNowBattleEnemySkill();
    // The stage's element effect on one combatant's base attack, defense or speed (x1.1 for the
    // buffed element, x0.9 for the debuffed one, truncated); the stat changed (0 none).
    BattleBase::StageEffect reflectStageEffect(CharacterStatusBase* status) const;

    // damage and hits
    // One hit's damage from the defense curve, element correction and a spread of -5..5 %
    // (one draw); at least 1. Negative attack, multiplier or correction deal 0; a negative
    // defense or extra defense counts as 0.
    static int calculateDamage(int attack, int defense, float multiplier, float elementCorrect, int extraDefense);
    // 0.5 against a stronger element; 1.5, 1.65, 1.8, 2.0 for levels 1 to 4 against a weaker one;
    // else 1.0.
    static float getElementCorrect(PHPDefine::CharacterElement attacker, int elementLevel,
                                   PHPDefine::CharacterElement target);
    // The combo an attacker's element makes with the target's element ailment (none without one).
    static BattleBase::ComboType getComboType(PHPDefine::CharacterElement attacker, const ElementAilment* targetAilment);
    // A combo never criticals and draws nothing; otherwise one draw in 0..99 below the value.
    static bool getCritical(int criticalValue, BattleBase::ComboType combo);
    // hp holds (maximum, current before the action).
    static bool isOverKill(int damage, const BattleValue<int>& hp);
    // The hit loop on one target, shared by attacks, skills and the esoteric; its total damage.
    int new_damageFunc(ResultMap& results, CharacterStatus* attacker, BattleBase::CharaType targetType, int targetId,
                       int hitCount, float multiplier, bool isSkill, GaugeGains gains, int extraDefense,
                       int& esotericGain, float& skillGaugeGain, bool& killed);
    // An ordinary attack: its targets, hits, ailments and the equipment's specials.
    ResultMap getActionResultByAttack(ActionResultData& actorResult, int actorId, CharacterStatus* actor,
                                      ActionMap& actions, int preferredTarget, std::set<int>& targets,
                                      int& firstTarget, int targetCount, int hitCount, int extraDefense,
                                      BattleBase::AttackType& attackType, int& esotericGain, float& skillGaugeGain,
                                      int damagePercent);

    // enemy skills and targets
    // Sets or clears the skill of every living enemy for this turn (draws on "battle").
    void setEnemySkillWithCheck();
    // The enemy skill of the id, made once for the rows the character skill master holds.
    const SkillData& enemySkillOf(unsigned skillId);
    // One new action per enemy: 4 when it cannot act, 2 with a skill set, else 1; target 0.
    OwnedMap<int, ActionData> createEnemyActionData() const;
    // The targets of an action, in ascending unique id; firstTarget is set when it was 0.
    std::set<int> getTargetUniqueIdBase(bool deadTargets, int count, PHPDefine::CharacterElement element,
                                        BattleBase::CharaType targetType, int preferredTarget, int& firstTarget,
                                        const std::set<int>& exclude, int actorId, BattleBase::CharaType actorType,
                                        bool support, bool atRandom);
    std::set<int> getTargetUniqueId(int count, PHPDefine::CharacterElement element, BattleBase::CharaType targetType,
                                    int preferredTarget, int& firstTarget, int actorId, BattleBase::CharaType actorType);
    std::set<int> getTargetUniqueIdAtRandom(int count, BattleBase::CharaType targetType, int preferredTarget,
                                            int& firstTarget, const std::set<int>& exclude, int actorId,
                                            BattleBase::CharaType actorType);
    std::set<int> getTargetUniqueIdSupport(bool deadTargets, int count, BattleBase::CharaType actorType, int actorId,
                                           BattleBase::CharaType targetType, int& firstTarget);
    // Present, alive and not under water.
    bool getEnabledTarget(BattleBase::CharaType charaType, int uniqueId) const;

    // skills, ailments, support and specials
    ResultMap getActionResultBySkill(ActionResultData& actorResult, int actorId, CharacterStatus* actor,
                                     ActionMap& actions, size_t orderPosition, int preferredTarget, int& firstTarget,
                                     int extraDefense, int& esotericGain, float& skillGaugeGain);
    ResultMap getActionResultByEsoteric(int actorId, CharacterStatus* actor, ActionMap& actions, size_t orderPosition,
                                        int preferredTarget, int& firstTarget);
    // What one skill value adds to the working tables (or does at once: defeats, flags, speeds).
    void createSkillValueResultData(DamageTable& damage, AilmentTable& ailment, SupportTable& support, int actorId,
                                    CharacterStatus* actor, size_t orderPosition, const SkillDataValue* value,
                                    bool& reorder, int preferredTarget, int& firstTarget);
    // Rolls the table's ailments on a living target and gives those that land.
    void new_ailmentFunc(ActionResultData* result, ActionMap& actions, BattleBase::CharaType charaType, int uniqueId,
                         int rollCount, const AilmentGiveMap& giveData, PHPDefine::CharacterSkillKind kind);
    // A heal of a living target or a revival of a fallen one, recorded on its result.
    void new_supportFunc(ActionResultData* result, BattleBase::CharaType charaType, int uniqueId, int value,
                         bool revive);
    // The equipment's specials after a target took `damage`: reflection, self damage, heals.
    void actionResultSpecial(ActionResultData& actorResult, int actorId, CharacterStatus* actor,
                             const CharacterStatus* target, int damage, int hitCount, bool killed);
    // The amount an ailment stores: a stat change as given, poison a percent of the maximum HP,
    // a burn always 750, anything else 0.
    static int getAilmentValue(PHPDefine::AilmentWholeType wholeType, int value, const CharacterStatus* status);

    // turn resolution
    // One whole turn against the enemies: the chosen actions of the commander (type 1) and the
    // party (type 3) are read, the enemies' and the opposing commander's are decided here. It
    // leaves one playback record per resolved action, one turn-start record per combatant, the
    // battle result after the turn start, and the next turn's order, gimmicks and gauges.
    void executeAction(const ActionMap::View& actions);
    // The friend's part of a record: its action type, where it stands and how it faces. A guard
    // stands by the lowest of the actor's targets; any other action by its own first target.
    FriendActionData createFriendActionData(FriendActionData::FriendActionType friendActionType,
                                            BattleBase::AttackType friendAttackType, const ResultMap& friendResults,
                                            int friendFirstTarget, const std::set<int>& actorTargets,
                                            BattleBase::AttackType actorAttackType, int overKill,
                                            FriendActionData::AttackPattern attackPattern) const;
    // What the friend does for an actor under a gimmick: attack (5) or skill (6) for the player's
    // side, a guard for an enemy's attack of type other than 0 and 5, else nothing.
    static FriendActionData::FriendActionType getFriendActionType(BattleBase::CharaType actorType,
                                                                  BattleBase::AttackType attackType,
                                                                  PHPDefine::BattleGimmickType gimmick);
    // The battle turn at which an opposing commander of that esoteric rank uses its esoteric (0
    // for a rank without one).
    static int getOpposingEsotericTurn(int rank);

    // falls, revival, continue and results
    // Takes the damage; false exactly when it felled the combatant. A fall with the down-trigger
    // flag takes every other living combatant of its type down with it, each a fall of its own.
    bool setDamage(CharacterStatus* status, int uniqueId, int damage, BattleBase::SideType side);
    // Turns a combatant waits after its n-th fall on its side.
    static int getRevivalTurn(int downCount);
    // HP a fallen combatant gets up with: less with every revival already on its side.
    int getRevivalHp(const CharacterStatus* status) const;
    // One more revival on the side (capped).
    void addRevivalCount(BattleBase::SideType side);
    const std::map<BattleBase::SideType, int>& getRevivalCount() const { return revivalCount_; }
    // What a combatant's fall during an action leaves: its life in the results, no later action
    // this turn, the esoteric gain of a player-side fall, an enemy's chest and gold credited.
    void new_resultFunc(ResultMap& results, size_t orderPosition, BattleBase::CharaType charaType, int uniqueId,
                        bool fell, int& esotericGain);
    // 0 undecided, 1 won, 2 lost (also when a turn limit ran out), 3 both sides down.
    BattleBase::ResultType checkBattleResult() const;
    // After a won turn: the next wave (battle turn 0, the party's ailments gone) or the end.
    void setBattleEndType();
    // A paid continue: the party stands again, stronger by the continue factor, gauge full.
    void continueRessurection();
    // The continue factor of the current continue count.
    float getResurrectionValue() const;
    PHPDefine::BattleEncountKind getBossTypeByNowBattle() const;
    BattleBase::ChestType getDropChestTypeByBackUp(int uniqueId) const;
    int getDropGold(int uniqueId) const;

    // the suspended-battle file
    // "battle/suspended" + build version + last maintenance date + ".dat" under the writable
    // path; "" when either holds a separator or "..", so that no other file is ever named.
    static std::string getSuspendedDataPath();
    static bool existSuspendedDataFile();
    static bool removeSuspendedDataFile();
    // The running battle's state, encrypted; an earlier file is replaced. False when it could
    // not be written (no path, no key).
    bool writeSuspendedDataFile() const;
    // The root object; empty when there is no file or it does not decrypt or parse.
    static engine::ValueMap readSuspendedDataFile();
    // The root object of the running battle, as the file holds it.
    engine::ValueMap createSuspendedData() const;
    // Restores the counters of "battle_data"; an empty map changes nothing.
    void setSuspendedDataOnlyBase(const engine::ValueMap& battleData);
    // Restores the saved wave's combatants (already set up) from "character_status"; then the
    // drops of the enemies fallen so far are credited and the turn's order built.
    void setSuspendedDataOnlyCharacter(const engine::ValueMap& characterStatus);
    // The friend from "friend_status", and the turn's gimmicks drawn again.
    void setSuspendedDataOnlyFriend(const engine::ValueMap& friendStatus);

    // accessors
    int getNowBattleNum() const { return nowBattleNum_; }
    int getBattleNumMax() const { return battleNumMax_; }
    int getGimmickCorrectNum() const { return gimmickCorrectNum_; }
    int getBattleEndType() const { return battleEndType_; }
    ResurrectionType getResurrectionType() const { return resurrectionType_; }
    void setResurrectionType(ResurrectionType type) { resurrectionType_ = type; }
    int getContinueCount() const { return continueCount_; }
    void setContinueCount(int count) { continueCount_ = count; }
    const std::vector<ChestTable>& getDropChestData() const { return dropChestData_; }
    void setDropChestData(const std::vector<ChestTable>& data) { dropChestData_ = data; }
    const std::vector<ChestTable>& getDropChestDataBackUp() const { return dropChestDataBackUp_; }
    const std::vector<GoldTable>& getDropGoldData() const { return dropGoldData_; }
    void setDropGoldData(const std::vector<GoldTable>& data) { dropGoldData_ = data; }
    StageEffectData* getStageEffectData() const { return stageEffectData_.get(); }
    ThemaSkillEffectInitData* getThemaSkillEffect() const { return themaSkillEffect_.get(); }
    Conversations getBattleConversationDataList() const { return battleConversations_; }
    CharaViewTypes getEnemyCharaViewTypes() const { return enemyCharaViewTypes_; }
    std::map<BattleBase::SideType, std::vector<int>> getThemaSkillIds() const { return themaSkillIds_; }
    const std::vector<std::vector<int>>& getEnemyThemaSkillIds() const { return enemyThemaSkillIds_; }
    bool getIsSuspended() const { return isSuspended_; }
    void setIsSuspended(bool suspended) { isSuspended_ = suspended; }
    PHPDefine::CharacterElement getStageEffectElement() const;
    // The waves' enemies as set up (owned here).
    Waves getWaves() const;
    const std::vector<PHPDefine::BattleEncountKind>& getWaveEncountKinds() const { return waveEncountKinds_; }
    bool getIsBoss() const { return isBoss_; }
    int getGimmickMode() const { return gimmickMode_; }
    void setGimmickMode(int mode) { gimmickMode_ = mode; }
    const std::map<int, int>& getEnemySkillCount() const { return enemySkillCount_; }
    void setEnemySkillCount(const std::map<int, int>& counts) { enemySkillCount_ = counts; }
    // The current wave's skill patterns of an enemy (owned here); empty when it has none.
    SkillPatterns getNowBattleEnemySkill(int uniqueId) const;

private:
    // The side's gains per hit: the player's side gets its equipment and theme gains plus the
    // bonus, enemies none; never below 0.
    static GaugeGains gaugeGainsOf(const CharacterStatus* actor, float firstBonus, float laterBonus);
    // Draws a skill of one pattern's weights; false when the walk finds none.
    static bool drawWeighted(const EnemySkillData::Skills& skills, int draw, unsigned& skillId);
    // Whether the pattern's condition holds for an enemy at that HP percent.
    bool isEnemySkillPatternEnabled(PHPDefine::EnemySkillPattern pattern, double hpPercent) const;
    // Every value of a skill or esoteric into one set of working tables; the later entries of
    // the order sorted again when a value moved their speeds.
    void buildSkillTables(DamageTable& damage, AilmentTable& ailment, SupportTable& support, int actorId,
                          CharacterStatus* actor, size_t orderPosition, const std::vector<SkillDataValue>& values,
                          int preferredTarget, int& firstTarget);
    // The working tables applied: damage, ailments, heals. An esoteric (no actor result) deals
    // plain damage and has no specials, equipment ailments or self ailments.
    ResultMap applySkillTables(const DamageTable& damage, const AilmentTable& ailment, const SupportTable& support,
                               ActionResultData* actorResult, int actorId, CharacterStatus* actor, ActionMap& actions,
                               PHPDefine::CharacterSkillKind kind, int extraDefense, GaugeGains gains,
                               int& esotericGain, float& skillGaugeGain);
    // A status list's amount of one stat (0 attack, 1 defense, 2 speed) for a target.
    int statusListAmount(int kind, int stat, int x, const CharacterStatus* actor, const CharacterStatus* target,
                         BattleBase::CharaType targetType, const ValueText& condition) const;
    // A hit of reflected or self damage taken by the actor, folded into its result.
    void takeSpecialDamage(ActionResultData& actorResult, int actorId, CharacterStatus* actor, int damage);
    // The current wave's entry of a per-wave table, or null out of range.
    template <class T>
    static const T* ofNowBattle(const std::vector<T>& tables, int battleNum) {
        return battleNum >= 1 && static_cast<size_t>(battleNum) <= tables.size() ? &tables[battleNum - 1] : nullptr;
    }
    const EnemyStatus* getNowBattleEnemy(int uniqueId) const;

    // The steps of a turn, in the order executeAction takes them.
    // One action of the turn while it resolves: who acts and what it chose, the gimmick it acts
    // under, and what it leaves for its playback record.
    struct TurnAction;
    // Who is alive, in the order of the status table (party, then enemies, by unique id).
    using AliveSnapshot = std::vector<std::pair<std::pair<BattleBase::CharaType, int>, bool>>;
    // Refilled in place, since every action of a turn takes one.
    void takeAliveSnapshot(AliveSnapshot& snapshot) const;
    // The working copy of the chosen actions with the enemies' and the opposing commander's
    // added, the esoterics invoked and the turn's order; whether each side invoked its esoteric.
    ActionMap prepareTurnActions(const ActionMap::View& actions, bool& ownInvoked, bool& opposingInvoked);
    // Every action of the order, one playback record each, until one decides the battle; that
    // result.
    BattleBase::ResultType resolveActions(ActionMap& working);
    // What the turn's first gimmick does to the actor (or its side) before it acts.
    void applyGimmickBeforeAction(TurnAction& action);
    // The attack, skill, revival or esoteric itself, into the action's results.
    void performAction(TurnAction& action, ActionMap& working);
    // A skill's gauge and charge: a skill that charges waits (a negative charge moves the actor
    // later in the order), one that is ready is used.
    void performSkill(TurnAction& action, ActionMap& working);
    // The fall of everyone alive before the action and fallen now, into `into`.
    void creditFalls(const AliveSnapshot& aliveBefore, TurnAction& action, ResultMap& into);
    // The support character's part under a friend gimmick; none otherwise.
    OwnedRecord<FriendActionData> performFriendAction(TurnAction& action, ActionMap& working,
                                                      const AliveSnapshot& aliveBefore);
    // The gimmick's bonuses taken back and the gimmick spent.
    void applyGimmickAfterAction(TurnAction& action);
    // The gauges the action earned, the battle's result and the action's playback record; the
    // result.
    BattleBase::ResultType recordAction(TurnAction& action, const FriendActionData* friendAction);
    // The turn and battle-turn counters, the turn limit and the speed challenge after the actions.
    void endActionPhase(BattleBase::ResultType result);
    // Every combatant's turn start into its record, falls it caused in others credited too.
    void applyTurnStartOfAll();
    // The result after the turn start, the next turn's order, gimmicks and gauges, and a won
    // wave's conversations and end.
    void prepareNextTurn(bool ownInvoked, bool opposingInvoked);
    // One combatant's turn start: revival countdown, stats back to default, burn and poison
    // ticks, ailments running out, skill charge and cool time, a boss's words; into its record.
    void applyTurnStart(BattleBase::CharaType charaType, int uniqueId, CharacterStatus* status, TurnStartData& record);
    // A fall at the turn start: the record marked dead, an enemy's chest and gold credited in it.
    void creditTurnStartFall(BattleBase::CharaType charaType, int uniqueId, TurnStartData& record);
    // Moves an enemy's chest and gold of one wave's tables into the counters, zeroing the
    // entries; the chest and gold moved.
    std::pair<BattleBase::ChestType, int> creditDrops(size_t waveIndex, int uniqueId);
    // The drops of every enemy fallen before the battle was cut off.
    void rebuildDropsOnRestore();

    std::vector<OwnedMap<int, EnemyStatus>> waves_;
    std::map<int, int> enemySkillCount_;
    std::vector<PHPDefine::BattleEncountKind> waveEncountKinds_;
    std::map<BattleBase::SideType, int> revivalCount_;
    int nowBattleNum_ = 1;
    int battleNumMax_ = 0;
    int gimmickCorrectNum_ = 0;
    int battleEndType_ = 0;
    ResurrectionType resurrectionType_ = static_cast<ResurrectionType>(0);
    int continueCount_ = 0;
    std::vector<ChestTable> dropChestData_;
    std::vector<ChestTable> dropChestDataBackUp_;
    std::vector<GoldTable> dropGoldData_;
    OwnedRecord<StageEffectData> stageEffectData_;
    OwnedRecord<ThemaSkillEffectInitData> themaSkillEffect_;
    Conversations battleConversations_;
    CharaViewTypes enemyCharaViewTypes_;
    std::map<BattleBase::SideType, std::vector<int>> themaSkillIds_;
    std::vector<std::vector<int>> enemyThemaSkillIds_;
    int gimmickMode_ = 0;
    bool isBoss_ = false;
    std::map<int, OwnedMap<PHPDefine::EnemySkillPattern, EnemySkillData>> enemySkill_;
    // The enemies' skills as made from their master rows (level 1, not awakened, the starting
    // corrections), by skill id: every turn hands some enemies a skill again, and a copy shares
    // the parsed effects. Kept from battle to battle while the table keeps the rows they were
    // made from (its rows stamp), dropped as soon as it has been loaded again.
    std::map<unsigned, SkillData> enemySkillsMade_;
    uint64_t enemySkillsStamp_ = 0;
    bool isSuspended_ = false;
};
