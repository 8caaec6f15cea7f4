#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/PHPDefine.h"

// The battle's vocabulary: the numbers every battle record, manager, view and phase speaks, the
// battle-wide constants, and two small rules (element affinity, the percentage lottery). It holds
// no state. All of these are plain integers on the wire, in the suspended-battle file and in the
// arena events; 0 always means none.
class BattleBase {
public:
    // Who a combatant is; the first key of every combatant map.
    enum CharaType : int {
        kCharaTypeNone = 0,
        kCharaTypeOwnCommander = 1,  // exactly one, unique id kCommanderUniqueId
        kCharaTypeOpposingCommander = 2,  // arena only
        kCharaTypeParty = 3,  // unique id = its place in the party
        kCharaTypeEnemy = 4,  // unique id = its place in the wave
        kCharaTypeFriend = 5,
    };

    enum SideType : int {
        kSideTypeNone = 0,
        kSideTypePlayer = 1,
        kSideTypeEnemy = 2,
    };

    // Groups of chara types for counting.
    enum CharaBaseType : int {
        kCharaBaseTypeNone = 0,
        kCharaBaseTypeCommander = 1,  // chara types 1 and 2
        kCharaBaseTypeCharacter = 2,  // chara types 3 and 4
    };

    enum ActionType : int {
        kActionTypeNone = 0,
        kActionTypeAttack = 1,
        kActionTypeSkill = 2,
        kActionTypeRevival = 3,  // a dead party character whose countdown reached 0 gets up
        kActionTypeDisabled = 4,
        kActionTypeEsoteric = 5,  // the commander's only
    };

    enum ResultType : int {
        kResultTypeNone = 0,  // the battle goes on
        kResultTypeWin = 1,
        kResultTypeLose = 2,
        kResultTypeBoth = 3,  // won and lost at once; played as a loss
    };

    enum EsotericState : int {
        kEsotericStateCharge = 0,
        kEsotericStateReady = 1,
        kEsotericStateNone = 2,  // the state after every reset
        kEsotericStateUsed = 3,  // spent; does not charge again
        kEsotericStateChosen = 4,  // picked at input, on the scene's side only
    };

    // An attack meeting the matching element ailment on its target.
    enum ComboType : int {
        kComboTypeNone = 0,
        kComboTypeFreeze = 1,
        kComboTypeBind = 2,
        kComboTypeParalysis = 3,
        kComboTypeBurn = 4,
    };

    // Chest grades in rising order.
    enum ChestType : int {
        kChestTypeNone = 0,
        kChestType1 = 1,
        kChestType2 = 2,
        kChestType3 = 3,
    };

    enum OthersAilmentType : int {
        kOthersAilmentTypeNone = 0,
        kOthersAilmentTypeSkillSeal = 1,
        kOthersAilmentTypePoison = 2,
    };

    // The sign of the ailment's value tells an up (0 or more) from a down.
    enum StatusAilmentType : int {
        kStatusAilmentTypeNone = 0,
        kStatusAilmentTypeAttack = 1,
        kStatusAilmentTypeDefense = 2,
        kStatusAilmentTypeSpeed = 3,
        kStatusAilmentTypeCritical = 4,
    };

    enum SpecialAilmentType : int {
        kSpecialAilmentTypeNone = 0,
        kSpecialAilmentTypeAilmentGuard = 1,  // no element ailment, skill seal or poison can be given
        kSpecialAilmentTypeDamageNullification = 2,
    };

    // What a stage does to one element's stat.
    enum StageEffect : int {
        kStageEffectNone = 0,
        kStageEffectAttack = 1,
        kStageEffectDefense = 2,
        kStageEffectSpeed = 3,
    };

    enum SituationType : int {
        kSituationTypeNone = 0,
        kSituationTypeTrain = 1,
        kSituationTypeShip = 2,  // the field can go under water
    };

    enum QuestLimitType : int {
        kQuestLimitTypeNone = 0,
        kQuestLimitTypeTurn = 1,
    };

    // How a skill or attack is staged; each value is bound to one attack motion of the actor.
    enum AttackType : int {
        kAttackType0 = 0,
        kAttackType1 = 1,
        kAttackType2 = 2,
        kAttackType3 = 3,
        kAttackType4 = 4,
        kAttackType5 = 5,
    };

    // Carried through the records unchanged; the code that stages them gives them meaning.
    enum GimmickPattern : int {};
    enum EffectPositionType : int {};
    enum PositionType : int {};

    static constexpr float kPlaySpeedDefault = 1.0f;
    static constexpr float kPlaySpeedAuto = 3.0f;
    static constexpr int kCommanderUniqueId = 0;
    static constexpr int kCommanderPositionId = 0;
    static constexpr float kSkillGaugeDefault = 100.0f;
    // Added to the skill gauge maximum for each party character whose skill is awakened.
    static constexpr float kSkillGaugeAddValue = 10.0f;
    // Added to the player's skill gauge at the end of every turn.
    static constexpr float kAddSkillGaugeByTurn = 10.0f;
    static constexpr int kEsotericGaugeMax = 100;
    // The player's esoteric gauge gain for a knock-down and for a critical hit.
    static constexpr int kEsotericGaugeGainDown = 5;
    // Overkill counts above it are not animated.
    static constexpr int kOverKillMax = 99;
    // The theme that lets a character attack under water.
    static constexpr int kSituationUnderWaterThemaId = 213;
    // The turn count and the battle turn stop growing here.
    static constexpr int kTurnMax = 99;

    // The random stream of the rules' rolls: a seed replays a battle, and tests script its draws.
    static constexpr const char* kRandomStream = "battle";

    // The side a chara type fights on (types 1, 3, 5 the player's, 2 and 4 the enemy's); none
    // for any other type. Inline: nearly every step of a turn asks.
    static SideType getSideType(int charaType) {
        switch (charaType) {
            case kCharaTypeOwnCommander:
            case kCharaTypeParty:
            case kCharaTypeFriend: return kSideTypePlayer;
            case kCharaTypeOpposingCommander:
            case kCharaTypeEnemy: return kSideTypeEnemy;
            default: return kSideTypeNone;
        }
    }

    // +1 when the attacker's element beats the target's, -1 when it loses, 0 otherwise. Fire beats
    // earth beats thunder beats water beats fire; light and dark each beat the other.
    static int getElementAffinity(int attackerElement, int targetElement);

    // A chance roll of `percent` in 100, tried up to `tries` times; true at the first success.
    // Nothing is drawn when the percent or the tries are below 1.
    static bool getLotteryPercent(int percent, int tries);

    // The whole types an enemy's resistance text lists, in its order: burn, freeze, paralysis,
    // bind and poison.
    static std::vector<PHPDefine::AilmentWholeType> getAilmentRegistTypes();

    // A text colour of three bytes; the views turn it into their own colour type.
    struct Color {
        uint8_t r = 0, g = 0, b = 0;
        bool operator==(const Color& other) const = default;
    };
    // An element's one-letter name ("火" for fire) and its text colour; "" and black for a value
    // that is no element.
    static std::string getElementName(int element);
    static Color getElementColor(int element);
};
