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

    // A character skill's kind and rank, as its master row numbers them; each pair has its own
    // skill experience curve.
    enum CharacterSkillKind : int {
        kCharacterSkillKind1 = 1,
        kCharacterSkillKind2 = 2,
        kCharacterSkillKind3 = 3,
        kCharacterSkillKind4 = 4,
        kCharacterSkillKind5 = 5,
        kCharacterSkillKind6 = 6,
    };

    enum CharacterSkillRank : int {
        kCharacterSkillRankC = 1,
        kCharacterSkillRankB = 2,
        kCharacterSkillRankA = 3,
        kCharacterSkillRankS = 4,
    };

    // The rank of a quest's best clear, as the player's quest row keeps it.
    enum QuestRank : int {
        kQuestRankC = 1,
        kQuestRankB = 2,
        kQuestRankA = 3,
        kQuestRankS = 4,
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
        kSubEffectTypeStatusBySkill = 7,  // a raise by a skill of kind 5
        kSubEffectTypeStatusUp = 8,
        kSubEffectTypeStatusDown = 9,
        kSubEffectTypeHeal = 10,  // a heal or a revival
    };

    // A stage gimmick of the battle; the server numbers the others.
    enum BattleGimmickType : int {
        kBattleGimmickTypeNone = 0,
        kBattleGimmickTypeFriend1 = 5,
        kBattleGimmickTypeFriend2 = 6,
    };

    // What an item-format string ("kind:id[:count]") grants.
    enum ItemUtilKind : int {
        kItemUtilKindGold = 0,
        kItemUtilKindStone = 1,
        kItemUtilKindEventPoint = 2,
        kItemUtilKindRing = 3,
        kItemUtilKindFriendPoint = 4,
        kItemUtilKindCharacter = 5,
        kItemUtilKindEquipment = 6,
        kItemUtilKindMaterial = 7,
        kItemUtilKindItem = 8,
        kItemUtilKindAvatar = 9,
        kItemUtilKindCard = 10,
        kItemUtilKindDegree = 11,
        kItemUtilKindRarabu = 12,
        kItemUtilKindBookComp = 13,
        kItemUtilKindBookWitch = 14,
    };

    // The screen tutorials of the first group, one bit each of the player's "sub1_flags".
    enum Sub1Tutorial : int {
        kSub1TutorialMainStatus = 1,
        kSub1TutorialMainEquipment = 2,
        kSub1TutorialAvatarSewing = 4,
        kSub1TutorialEsoteric = 8,
        kSub1TutorialCharacterSynthesis = 16,
        kSub1TutorialPartyEdit = 32,
        kSub1TutorialGuestSetting = 64,
        kSub1TutorialEvolution = 128,
        kSub1TutorialCharacterList = 256,
        kSub1TutorialEquipmentCreate = 512,
        kSub1TutorialSlotEnchant = 1024,
        kSub1TutorialRefining = 2048,
        kSub1TutorialCastle = 4096,
        kSub1TutorialInformation = 8192,
        kSub1TutorialDocument = 16384,
        kSub1TutorialRecollection = 32768,
        kSub1TutorialWarehouse = 65536,
        kSub1TutorialArena = 131072,
        kSub1TutorialMiniGame = 262144,
        kSub1TutorialStonePurchase = 524288,
        kSub1TutorialItemShop = 1048576,
        kSub1TutorialHomeShop1 = 2097152,
        kSub1TutorialHomeShop2 = 4194304,
        kSub1TutorialRingExchange = 8388608,
    };

    // The tutorials of the second group, one bit each of the player's "sub2_flags".
    enum Sub2Tutorial : int {
        kSub2TutorialStageSelect1 = 2,
        kSub2TutorialStageSelect2 = 4,
        kSub2TutorialAreaSelect = 8,
    };

    // Numbered by the server; the battle records carry them unchanged.
    enum EnemySkillPattern : int {};
    enum BattleEncountKind : int {};
};
