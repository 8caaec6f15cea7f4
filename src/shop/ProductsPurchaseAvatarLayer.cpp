/*
 * Fills the avatar shop's cells and opens the purchase popup for the offer pressed. The rows come
 * from the screen's offer list through a pointer, so that list must outlive the layer. After a
 * purchase the popup calls back with the reply, whose offers replace the list before the table is
 * reloaded.
 */
#include "shop/ProductsPurchaseAvatarLayer.h"

#include "data/user/UserData.h"
#include "engine/ui/TableView.h"
#include "lib/StrUtils.h"
#include "shop/ProductsPurchasePopup.h"

ProductsPurchaseAvatarLayer* ProductsPurchaseAvatarLayer::create(ProductsPurchaseAvatarConfigs* offers) {
    return engine::createObject<ProductsPurchaseAvatarLayer>(offers);
}

bool ProductsPurchaseAvatarLayer::init(ProductsPurchaseAvatarConfigs* offers) {
    // Set before the base init, which already loads the table and asks for the number of offers.
    offers_ = offers;
    return ProductsPurchaseListLayer::init(kLayoutFile);
}

void ProductsPurchaseAvatarLayer::attachCellLayer(CSLoaderEx* cell, size_t index) {
    // A copy, because the button's callback keeps it while a purchase may replace the list and
    // destroy the original.
    const ProductsPurchaseAvatarConfig offer = (*offers_)[index];
    cell->setLabelString("Frame.Title.Num", "1");
    cell->setLabelString("Frame.Info.Text", offer.info());
    cell->setLabelString("Frame.Price.Num", qfn::StrUtils::numberFormat(offer.price()));
    cell->setLabelString("Frame.Title.Name", ProductsPurchasePopup::avatarName(offer));
    ProductsPurchasePopup::putAvatarIcon(cell->searchChild("Frame.Icon"), offer);
    cell->setCommonButtonCallbackShort("Frame.PurchaseBtn",
                                       [this, offer](engine::Node* button) { onPushedPurchaseButton(button, offer); });
}

void ProductsPurchaseAvatarLayer::onPushedPurchaseButton(engine::Node*, const ProductsPurchaseAvatarConfig& offer) {
    engine::Node* scene = screen();
    ProductsPurchasePopup* popup = scene ? ProductsPurchasePopup::create() : nullptr;
    if (!popup) return;
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    // A pay-only offer is measured against paid stones, others against getRealMoneyPoint; without
    // a user record the balance is 0.
    const int stones = !record ? 0 : offer.is_pay_only() ? record->getPayStone() : record->getRealMoneyPoint();
    popup->updateUI(offer, stones);
    engine::Handle<ProductsPurchaseAvatarLayer> self(this);
    popup->_purchaseDoneCallback = [self](const engine::ValueMap& reply) {
        auto config = reply.find("config");
        // Announcing the new list may take this layer off the screen; the handle keeps it to the end.
        self->offers_->assign(config == reply.end() ? engine::ValueVector() : config->second.asValueVector(), true);
        if (self->tableView()) self->tableView()->reloadData();
    };
    scene->addChild(popup, kPopupZ);
    popup->open();
}
