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
};
