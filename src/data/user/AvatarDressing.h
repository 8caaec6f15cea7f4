#pragma once

#include "ui/LWFNodeEx.h"

// What the player's animations are dressed in: the worn user avatars (UserAvatarEquipment), their
// avatar ids (UserAvatar) and those avatars' sets (AvatarMaster). The animation node cannot
// reach the tables itself, so the data layer answers for it.
class AvatarDressing {
public:
    // A slot whose user-avatar id is 0 or below is bare; a worn id that the user table or the
    // master lacks reads their default records, which gives set 0.
    static LWFNodeEx::AvatarSets wornSets();
    // Makes wornSets the answer of LWFNodeEx::replaceAvatar.
    static void install();
};
