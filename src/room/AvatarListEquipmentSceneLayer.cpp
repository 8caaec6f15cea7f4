/*
 * Loads the picker's layout and writes the box limit, shared with the avatar box's layer.
 */
#include "room/AvatarListEquipmentSceneLayer.h"

#include "room/AvatarListSceneLayer.h"

bool AvatarListEquipmentSceneLayer::init() {
    if (!CSLoaderEx::init(kFile, nullptr)) return false;
    setLabelStringFromInt("background.header.max_num", AvatarListSceneLayer::kAvatarMax);
    return true;
}
