#pragma once

#include "shop/ProductsPurchaseAvatarConfigs.h"
#include "shop/ProductsPurchaseListLayer.h"

// The avatar list of the item and avatar shop, over the screen's avatar offers (never copied);
// a purchase replaces the offers by the reply's and reloads the list.
class ProductsPurchaseAvatarLayer : public ProductsPurchaseListLayer {
public:
    static constexpr const char* kLayoutFile = "csb/store/ProductsPurchase/ProductsPurchaseAvatarLayer.csb";

    static ProductsPurchaseAvatarLayer* create(ProductsPurchaseAvatarConfigs* offers);
    ProductsPurchaseAvatarLayer() = default;
    bool init(ProductsPurchaseAvatarConfigs* offers);

    void attachCellLayer(CSLoaderEx* cell, size_t offer) override;
    void onPushedPurchaseButton(engine::Node* button, const ProductsPurchaseAvatarConfig& offer);

protected:
    size_t offerCount() const override { return offers_ ? offers_->size() : 0; }

private:
    ProductsPurchaseAvatarConfigs* offers_ = nullptr;  // the screen's
};
