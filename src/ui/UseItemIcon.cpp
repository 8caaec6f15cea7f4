/*
 * Turns an item id into its picture path and leaves building the icon and its count label to the
 * base class.
 */
#include "ui/UseItemIcon.h"

UseItemIcon* UseItemIcon::create(int itemId) { return engine::createObject<UseItemIcon>(itemId); }

bool UseItemIcon::init(int itemId) {
    itemId_ = itemId;
    return BaseIconSprite::init({{makeImagePath(itemId)}, kIconSize, false, 0}, false);
}

std::string UseItemIcon::makeImagePath(int itemId) { return "image/item/" + std::to_string(itemId) + "/icon.png"; }

void UseItemIcon::showNum(int count) { addCountLabel(count); }
