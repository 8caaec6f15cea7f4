#pragma once

// Values shared with the game server.
class PHPDefine {
public:
    // The envelope's "c". -1 is the client's own: a success whose signature did not verify.
    enum ServerReturnCode : int {
        kServerReturnCodeSignatureError = -1,
        kServerReturnCodeUnknown = 0,
        kServerReturnCodeSuccess = 1,
        kServerReturnCodeUpdate = 5,
        kServerReturnCodeMaintenance = 6,
        kServerReturnCodeBan = 8,
    };

    // What a skill correction factor applies to.
    enum SkillCorrectTargetKind : int {
        kSkillCorrectTargetKind1 = 1,
        kSkillCorrectTargetKind2 = 2,
        kSkillCorrectTargetKind3 = 3,
    };

    enum CharacterElement : int {
        kCharacterElementNone = 0,
        kCharacterElementFire = 1,
        kCharacterElementWater = 2,
        kCharacterElementThunder = 3,
        kCharacterElementEarth = 4,
        kCharacterElementLight = 5,
        kCharacterElementDark = 6,
    };

    enum CharacterKind : int {
        kCharacterKindDemon = 1,
        kCharacterKindYokai = 2,
        kCharacterKindHuman = 3,
        kCharacterKindMachine = 4,
        kCharacterKindSpecial = 5,
    };

    enum CharacterRarity : int {
        kCharacterRarityN = 1,
        kCharacterRarityR = 2,
        kCharacterRaritySR = 3,
        kCharacterRarityUR = 4,
        kCharacterRarityLR = 5,
    };

    // What a quest's key character brings to the whole party: the drawn value added to attack,
    // defense or speed, or the drawn value in percent as the battle's key bonus rate.
    enum KeyCharacterBonusKind : int {
        kKeyCharacterBonusKindNone = 0,
        kKeyCharacterBonusKindAttack = 1,
        kKeyCharacterBonusKindDefense = 2,
        kKeyCharacterBonusKindSpeed = 3,
        kKeyCharacterBonusKindRate = 4,
    };

    // The slot an avatar part is worn in.
    enum AvatarKind : int {
        kAvatarKindWeapon = 0,
        kAvatarKindHead = 1,
        kAvatarKindBody = 2,
        kAvatarKindOther = 3,
    };

    // A quest row's "state"; the server numbers the others.
    enum UserQuestState : int {
        kUserQuestStateClear = 3,
    };

    // The moments of a battle at which a quest's conversations may play; the battle rules number
    // them, the quest rows only keep them apart.
    enum BattleConversationType : int {};

    // The big bosses' views.
    enum CharaViewType : int {
        kCharaViewTypeGolem = 1,
        kCharaViewTypeRobot = 2,
        kCharaViewTypeDragon = 3,
    };

    enum EquipmentKind : int {
        kEquipmentKindSword = 1,
        kEquipmentKindRod = 2,
        kEquipmentKindAxe = 3,
    };

    enum EquipmentKindContent : int {
        kEquipmentKindContentGreatSword = 1,
        kEquipmentKindContentLongSword = 2,
        kEquipmentKindContentRapier = 3,
        kEquipmentKindContentSabre = 4,
        kEquipmentKindContentKatana = 5,
        kEquipmentKindContentPilgrimStaff = 6,
        kEquipmentKindContentWand = 7,
        kEquipmentKindContentDoubleBlade = 8,
        kEquipmentKindContentSingleBlade = 9,
        kEquipmentKindContentHammer = 10,
    };

    // One number space over every battle ailment, used by equipment bonuses, resistances and the
    // suspended-battle file.
    enum AilmentWholeType : int {
        kAilmentWholeTypeNone = 0,
        kAilmentWholeTypeBurn = 1,
        kAilmentWholeTypeFreeze = 2,
        kAilmentWholeTypeParalysis = 3,
        kAilmentWholeTypeBind = 4,
        kAilmentWholeTypeSkillSeal = 5,
        kAilmentWholeTypePoison = 6,
        kAilmentWholeTypeAttack = 7,
        kAilmentWholeTypeDefense = 8,
        kAilmentWholeTypeSpeed = 9,
        kAilmentWholeTypeCritical = 10,
        kAilmentWholeTypeAilmentGuard = 11,
        kAilmentWholeTypeDamageNullification = 12,
    };

    // The secondary effect a battle result shows on its combatant.
    enum SubEffectType : int {
        kSubEffectTypeNone = 0,
        kSubEffectTypeBurn = 1,
        kSubEffectTypeFreeze = 2,
        kSubEffectTypeParalysis = 3,
        kSubEffectTypeBind = 4,
        kSubEffectTypePoison = 5,
        kSubEffectTypeSkillSeal = 6,
    };

    // A stage gimmick of the battle; the server numbers the others.
    enum BattleGimmickType : int {
        kBattleGimmickTypeNone = 0,
        kBattleGimmickTypeFriend1 = 5,
        kBattleGimmickTypeFriend2 = 6,
    };

    // Numbered by the server; the battle records carry them unchanged.
    enum EnemySkillPattern : int {};
    enum BattleEncountKind : int {};
};
