/*
 * Puts the player's equipment on the bribe movie after the base set it up; without a movie, init
 * still succeeds.
 */
#include "character/EvolutionBribeAnimationPopup.h"

#include "data/user/UserAvatarEquipment.h"

bool EvolutionBribeAnimationPopup::init(const EndCallback& endCallback, bool skip) {
    if (!UIFlashBaseEx<EvolutionBribeAnimationPopup>::init(endCallback, skip)) return false;
    if (LWFNodeEx* movie = animation()) UserAvatarEquipment::getOrCreate()->replaceEquipmentAvatar(movie);
    return true;
}
