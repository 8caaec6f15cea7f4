/*
 * Answers which avatar set each of the four slots wears, going from the worn user avatar id to its
 * avatar id and then to that avatar's set. install registers wornSets with LWFNodeEx, which calls
 * it from then on.
 */
#include "data/user/AvatarDressing.h"

#include <optional>

#include "data/user/UiDataTables.h"

LWFNodeEx::AvatarSets AvatarDressing::wornSets() {
    const UiDataTables tables;
    // Before the user tables load there is no equipment record: nothing is worn yet.
    const UiDataProvider::WornAvatars worn = tables.wornAvatars();
    auto setOfWorn = [&tables](int userAvatarId) -> std::optional<int> {
        // No value marks a bare slot, which stays distinct from set 0.
        if (userAvatarId <= 0) return std::nullopt;
        return tables.avatar(tables.ownedAvatar(userAvatarId).avatarId).setId;
    };
    LWFNodeEx::AvatarSets sets;
    sets.weapon = setOfWorn(worn.weaponUId);
    sets.head = setOfWorn(worn.headUId);
    sets.body = setOfWorn(worn.bodyUId);
    sets.other = setOfWorn(worn.otherUId);
    return sets;
}

void AvatarDressing::install() { LWFNodeEx::setAvatarSetsProvider(&AvatarDressing::wornSets); }
