/*
 * Builds the book offers from a reply and fills their cells. An offer brings a book id, a price
 * and a text; the title is looked up in the book master when a cell is filled.
 */
#include "shop/RingExchangeSceneRingGosutiniDataSrc.h"

#include "data/master/BookMaster.h"
#include "lib/StrUtils.h"
#include "shop/ShopJson.h"
#include "ui/CSLoaderEx.h"

RingExchangeSceneRingGosutiniDataSrc::ReleaseData::ReleaseData(const engine::ValueMap& offer)
    : book_id_(ShopJson::at(offer, "book_id").asInt()),
      price_(ShopJson::at(offer, "price").asInt()),
      info_(ShopJson::breakLines(ShopJson::at(offer, "info").asString())) {}

// Starts from an empty list, so a second reply replaces the first. Elements that are not maps are
// dropped.
void RingExchangeSceneRingGosutiniDataSrc::setupData(const engine::ValueVector& offers) {
    offers_.clear();
    for (const engine::Value& offer : offers) {
        if (offer.type() == engine::Value::Type::Map) offers_.emplace_back(offer.asValueMap());
    }
}

void RingExchangeSceneRingGosutiniDataSrc::setupCellLayer(CSLoaderEx* cell, size_t index) {
    ReleaseData& offer = offers_[index];
    cell->replaceSprite("Frame.Icon", kBookIcon);
    cell->setLabelString("Frame.Title.Name", BookMaster::getOrCreate()->getValueFromPrimaryKey(offer.book_id())->name());
    cell->setLabelString("Frame.Info.Text", offer.info());
    cell->setLabelString("Frame.Price.Num", qfn::StrUtils::numberFormat(offer.price()));
    // Offers have no count of their own, so the amount is a fixed text.
    cell->setLabelString("Frame.Title.Num", kOneVolume);
    setupExchangeButton(cell, offer.price(), &offer);
}
