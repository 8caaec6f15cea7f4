/*
 * Opens the sale popup for one material and sends the sale of the chosen count. open must come
 * first, as sendSale uses the id it stores.
 */
#include "room/MaterialSellCheckPopup.h"

#include "data/master/MaterialMaster.h"
#include "data/user/UserMaterial.h"

bool MaterialSellCheckPopup::init(DoneCallback done) {
    if (!StockSellCheckPopup::init(kFile)) return false;
    done_ = std::move(done);
    return true;
}

void MaterialSellCheckPopup::open(int materialId) {
    material_ = *MaterialMaster::getOrCreate()->getValueFromPrimaryKey(materialId);
    materialId_ = materialId;
    const int owned = UserMaterial::getInstance()->getValueFromPrimaryKey(materialId)->getNum();
    // The most that can be sold is the smaller of the number owned and kSellMax.
    openStock(material_.name(), owned, owned < kSellMax + 1 ? owned : kSellMax, material_.sell_money(),
              material_.sell_ring());
}

bool MaterialSellCheckPopup::sendSale(int count) {
    return UserMaterial::getInstance()->sellConfRequest({materialId_}, {count});
}
