#include "data/user/AvatarDressing.h"

#include <optional>

#include "data/master/AvatarMaster.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarEquipment.h"

namespace {

std::optional<int> setOfWorn(const GenericRowValue& equipment, const char* column) {
    const int userAvatarId = equipment.getInt(column);
    if (userAvatarId <= 0) return std::nullopt;
    const int avatarId = UserAvatar::getOrCreate()->getValueFromPrimaryKey(userAvatarId)->getInt("avatar_id");
    return AvatarMaster::getOrCreate()->getValueFromPrimaryKey(avatarId)->set_id();
}

}  // namespace

LWFNodeEx::AvatarSets AvatarDressing::wornSets() {
    LWFNodeEx::AvatarSets sets;
    // Before the user tables load there is no equipment record: nothing is worn yet.
    const GenericRowValue* equipment = UserAvatarEquipment::getOrCreate()->getValue();
    if (!equipment) return sets;
    sets.weapon = setOfWorn(*equipment, "weapon_u_id");
    sets.head = setOfWorn(*equipment, "head_u_id");
    sets.body = setOfWorn(*equipment, "body_u_id");
    sets.other = setOfWorn(*equipment, "other_u_id");
    return sets;
}

void AvatarDressing::install() { LWFNodeEx::setAvatarSetsProvider(&AvatarDressing::wornSets); }
