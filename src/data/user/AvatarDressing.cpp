#include "data/user/AvatarDressing.h"

#include <optional>

#include "data/master/AvatarMaster.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarEquipment.h"

namespace {

std::optional<int> setOfWorn(const UserAvatarEquipment& equipment, PHPDefine::AvatarKind kind) {
    const int userAvatarId = equipment.getUIDFromAvatarKind(kind);
    if (userAvatarId <= 0) return std::nullopt;
    const int avatarId = UserAvatar::getOrCreate()->getValueFromPrimaryKey(userAvatarId)->avatar_id();
    return AvatarMaster::getOrCreate()->getValueFromPrimaryKey(avatarId)->set_id();
}

}  // namespace

LWFNodeEx::AvatarSets AvatarDressing::wornSets() {
    LWFNodeEx::AvatarSets sets;
    // Before the user tables load there is no equipment record: nothing is worn yet.
    const UserAvatarEquipment* equipment = UserAvatarEquipment::getOrCreate();
    if (!equipment->getValue()) return sets;
    sets.weapon = setOfWorn(*equipment, PHPDefine::kAvatarKindWeapon);
    sets.head = setOfWorn(*equipment, PHPDefine::kAvatarKindHead);
    sets.body = setOfWorn(*equipment, PHPDefine::kAvatarKindBody);
    sets.other = setOfWorn(*equipment, PHPDefine::kAvatarKindOther);
    return sets;
}

void AvatarDressing::install() { LWFNodeEx::setAvatarSetsProvider(&AvatarDressing::wornSets); }
