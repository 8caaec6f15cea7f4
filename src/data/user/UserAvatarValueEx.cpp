#include "data/user/UserAvatarValueEx.h"

#include "core/PHPDefine.h"
#include "data/user/UserAvatarEquipment.h"

// Without the record test, an unloaded table would give 0 for every slot, and an avatar with u_id
// 0 would count as worn.
bool UserAvatarValueEx::isEquipment() const {
    const UserAvatarEquipment* equipment = UserAvatarEquipment::getOrCreate();
    if (!equipment->getValue()) return false;
    for (PHPDefine::AvatarKind kind : UserAvatarEquipment::kSlots) {
        if (equipment->getUIDFromAvatarKind(kind) == u_id()) return true;
    }
    return false;
}
