#include "data/user/AvatarDressing.h"

#include <optional>

#include "data/master/AvatarMaster.h"
#include "data/user/UserAvatar.h"
#include "data/user/UserAvatarEquipment.h"

namespace {

template <class T>
T& table() {
    if (!T::_instance) T::createInstance();
    return *T::_instance;
}

std::optional<int> setOfWorn(const GenericRowValue& equipment, const char* column) {
    const int userAvatarId = equipment.getInt(column);
    if (userAvatarId <= 0) return std::nullopt;
    const int avatarId = table<UserAvatar>().getValueFromPrimaryKey(userAvatarId)->getInt("avatar_id");
    return table<AvatarMaster>().getValueFromPrimaryKey(avatarId)->getInt("set_id");
}

}  // namespace

LWFNodeEx::AvatarSets AvatarDressing::wornSets() {
    LWFNodeEx::AvatarSets sets;
    // Before the user tables load there is no equipment record: nothing is worn yet.
    const GenericRowValue* equipment = table<UserAvatarEquipment>().getValue();
    if (!equipment) return sets;
    sets.weapon = setOfWorn(*equipment, "weapon_u_id");
    sets.head = setOfWorn(*equipment, "head_u_id");
    sets.body = setOfWorn(*equipment, "body_u_id");
    sets.other = setOfWorn(*equipment, "other_u_id");
    return sets;
}

void AvatarDressing::install() { LWFNodeEx::setAvatarSetsProvider(&AvatarDressing::wornSets); }
