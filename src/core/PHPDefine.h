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
};
