/*
 * Fills the item shop's cells from the screen's offers and opens a purchase popup for the one
 * pressed. The base layer owns the table and chooses which offer goes into which cell. No purchase
 * callback is set on the popup, so the list stays as it is after a purchase.
 */
#include "shop/ProductsPurchaseItemLayer.h"

#include "data/master/ItemMaster.h"
#include "data/user/UserData.h"
#include "engine/Sprite.h"
#include "lib/StrUtils.h"
#include "shop/ProductsPurchasePopup.h"
#include "ui/UseItemIcon.h"

ProductsPurchaseItemLayer* ProductsPurchaseItemLayer::create(const std::vector<ProductsPurchaseItemConfig>& offers) {
    // Just the address is passed on, so the vector must outlive the layer.
    return engine::createObject<ProductsPurchaseItemLayer>(&offers);
}

bool ProductsPurchaseItemLayer::init(const std::vector<ProductsPurchaseItemConfig>* offers) {
    // The base init loads the table, so the offers have to be in place before it.
    offers_ = offers;
    return ProductsPurchaseListLayer::init(kLayoutFile);
}

void ProductsPurchaseItemLayer::attachCellLayer(CSLoaderEx* cell, size_t index) {
    const ProductsPurchaseItemConfig& offer = (*offers_)[index];
    if (engine::Node* icon = cell->searchChild("Frame.Icon")) {
        // A reused cell shows only its new offer's icon.
        icon->removeAllChildren();
        if (engine::Sprite* image = engine::Sprite::create(UseItemIcon::makeImagePath(offer.item_id()))) {
            image->setPosition(engine::Vec2(icon->contentSize().width / 2, icon->contentSize().height / 2));
            icon->addChild(image);
        }
    }
    cell->setLabelString("Frame.Title.Name", ItemMaster::getOrCreate()->getValueFromPrimaryKey(offer.item_id())->name());
    cell->setLabelString("Frame.Title.Num", qfn::StrUtils::numberFormat(offer.count()));
    cell->setLabelString("Frame.Info.Text", offer.info());
    cell->setLabelString("Frame.Price.Num", qfn::StrUtils::numberFormat(offer.price()));
    // The callback can run long after this cell was filled, so it keeps its own offer rather than
    // a reference into the list.
    const ProductsPurchaseItemConfig copy = offer;
    cell->setCommonButtonCallbackShort("Frame.PurchaseBtn", [this, copy](engine::Node*) {
        engine::Node* scene = screen();
        ProductsPurchasePopup* popup = scene ? ProductsPurchasePopup::create() : nullptr;
        if (!popup) return;
        const UserDataValueEx* record = UserData::getInstance()->getValue();
        // Without a user record the balance is 0, which disables the purchase of anything with a
        // price above 0.
        popup->updateUI(copy, record ? record->getRealMoneyPoint() : 0);
        scene->addChild(popup, kPopupZ);
        popup->open();
    });
}
