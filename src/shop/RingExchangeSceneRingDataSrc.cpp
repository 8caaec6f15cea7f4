/*
 * Turns the offers of a reply into list entries and writes them into table cells. The parsed array
 * comes in through setupData, and the cells are then filled from the stored entries.
 */
#include "shop/RingExchangeSceneRingDataSrc.h"

#include "data/ini/ItemUtils.h"
#include "lib/StrUtils.h"
#include "shop/ShopJson.h"
#include "ui/CSLoaderEx.h"

// An offer carries only the reward string; the name and the count are both worked out from it
// here.
RingExchangeSceneRingDataSrc::ConfigData::ConfigData(const engine::ValueMap& offer)
    : order_id_(ShopJson::at(offer, "order_id").asInt()),
      product_(ShopJson::at(offer, "product").asString()),
      name_(ItemUtils::GetName(product_)),
      num_(ItemUtils::GetNum(product_)),
      price_(ShopJson::at(offer, "price").asInt()),
      info_(ShopJson::breakLines(ShopJson::at(offer, "info").asString())) {}

// Replaces the whole list. Entries that are not maps are skipped and close the gap: map, number,
// map gives offers 0 and 1.
void RingExchangeSceneRingDataSrc::setupData(const engine::ValueVector& offers) {
    offers_.clear();
    for (const engine::Value& offer : offers) {
        if (offer.type() == engine::Value::Type::Map) offers_.emplace_back(offer.asValueMap());
    }
}

void RingExchangeSceneRingDataSrc::setupCellLayer(CSLoaderEx* cell, size_t index) {
    ConfigData& offer = offers_[index];
    cell->replaceSprite("Frame.Icon", ItemUtils::createIconPath(offer.product()));
    cell->setLabelString("Frame.Title.Name", offer.name());
    cell->setLabelString("Frame.Title.Num", std::to_string(offer.num()) + ItemUtils::getUnitName(offer.product()));
    cell->setLabelString("Frame.Info.Text", offer.info());
    cell->setLabelString("Frame.Price.Num", qfn::StrUtils::numberFormat(offer.price()));
    // The button gets the address of the stored offer, which holds until setupData next clears the
    // list.
    setupExchangeButton(cell, offer.price(), &offer);
}
