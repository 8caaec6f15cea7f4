/*
 * Starts the flash through its base, then dresses the movie's character in the worn avatars;
 * without a movie init still succeeds.
 */
#include "room/MainCharacterForgetFlash.h"

#include "data/user/UserAvatarEquipment.h"
#include "ui/LWFNodeEx.h"

bool MainCharacterForgetFlash::init(const EndCallback& endCallback, bool skip) {
    if (!UIFlashBaseEx<MainCharacterForgetFlash>::init(endCallback, skip)) return false;
    if (LWFNodeEx* movie = animation()) UserAvatarEquipment::getOrCreate()->replaceEquipmentAvatar(movie);
    return true;
}
