/*
 * Fills in the owned count and the fixed maximum of the sale's layout. setLayout() can run again
 * alone after the count changes, since init() sets the rest just once.
 */
#include "room/AvatarSellSceneLayer.h"

#include "data/user/UserAvatar.h"
#include "room/AvatarListSceneLayer.h"

bool AvatarSellSceneLayer::init() {
    if (!CSLoaderEx::init(kFile, nullptr)) return false;
    setLayout();
    setLabelStringFromInt("background.header.max_num", AvatarListSceneLayer::kAvatarMax);
    setButtonEnable("add_button", false);
    return true;
}

void AvatarSellSceneLayer::setLayout() {
    setLabelStringFromInt("background.header.have_num", UserAvatar::getOrCreate()->getHaveNum(UserAvatar::kAvatarKindAll));
}
