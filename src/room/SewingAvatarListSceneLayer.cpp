/*
 * Fills the picker's header with the number of avatars held, of all kinds, and the most there can
 * be, and hides the return button.
 */
#include "room/SewingAvatarListSceneLayer.h"

#include "data/user/UserAvatar.h"
#include "room/AvatarListSceneLayer.h"

bool SewingAvatarListSceneLayer::init() {
    if (!CSLoaderEx::init(kFile, nullptr)) return false;
    setLabelStringFromInt("background.header.have_num", UserAvatar::getOrCreate()->getHaveNum(UserAvatar::kAvatarKindAll));
    setLabelStringFromInt("background.header.max_num", AvatarListSceneLayer::kAvatarMax);
    setVisibleFromNameList({"return_button"}, false, true);
    return true;
}
