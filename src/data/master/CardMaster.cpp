/*
 * Builds card image paths from a row's numbers: rarity 3 gives "card03/icon.png", while image_no
 * 12 gives "card_12.png".
 */
#include "data/master/CardMaster.h"

#include <fmt/format.h>

std::string CardMaster::getImagePath(int cardId, ImageType type) const {
    const CardMasterValueEx* card = getValueFromPrimaryKey(cardId);
    if (type == kImageTypeIcon) return fmt::format("image/card/card{:02d}/icon.png", card->rarity());
    return fmt::format("image/UI/icon/99_popup/card_{}.png", card->image_no());
}
