/*
 * Shows the box limit once at loading, and the owned count at loading and again whenever the scene
 * calls setLayout.
 */
#include "room/AvatarListSceneLayer.h"

#include "data/user/UserAvatar.h"

bool AvatarListSceneLayer::init() {
    if (!CSLoaderEx::init(kFile, nullptr)) return false;
    setLabelStringFromInt("background.header.max_num", kAvatarMax);
    setLayout();
    return true;
}

void AvatarListSceneLayer::setLayout() {
    setLabelStringFromInt("background.header.now_num", UserAvatar::getOrCreate()->getHaveNum(UserAvatar::kAvatarKindAll));
}
