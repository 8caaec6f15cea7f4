/*
 * Gives the shared detail screen an item's master texts and the picture path built from its id: 12
 * becomes "image/item/12/detail.png".
 */
#include "room/ItemDetailScene.h"

#include <fmt/format.h>

#include "data/master/ItemMaster.h"

LandItemDetailScene::Shown ItemDetailScene::shownOf(int itemId) const {
    const ItemMasterValueEx& item = *ItemMaster::getOrCreate()->getValueFromPrimaryKey(itemId);
    return {item.name(), item.profile(), item.story(), fmt::format(kImageFormat, itemId)};
}
