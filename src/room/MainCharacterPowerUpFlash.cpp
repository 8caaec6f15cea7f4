/*
 * Runs the base init first, then puts the worn avatars on the movie's character; a missing movie
 * doesn't make init fail.
 */
#include "room/MainCharacterPowerUpFlash.h"

#include "data/user/UserAvatarEquipment.h"
#include "ui/LWFNodeEx.h"

bool MainCharacterPowerUpFlash::init(const EndCallback& endCallback, bool skip) {
    if (!UIFlashBaseEx<MainCharacterPowerUpFlash>::init(endCallback, skip)) return false;
    if (LWFNodeEx* movie = animation()) UserAvatarEquipment::getOrCreate()->replaceEquipmentAvatar(movie);
    return true;
}
