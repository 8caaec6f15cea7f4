#pragma once

#include <vector>

#include "shop/ProductsPurchaseItemConfig.h"
#include "shop/ProductsPurchaseListLayer.h"

// The item list of the item and avatar shop, over the screen's item offers (which it never copies).
class ProductsPurchaseItemLayer : public ProductsPurchaseListLayer {
public:
    static constexpr const char* kLayoutFile = "csb/store/ProductsPurchase/ProductsPurchaseItemLayer.csb";

    static ProductsPurchaseItemLayer* create(const std::vector<ProductsPurchaseItemConfig>& offers);
    ProductsPurchaseItemLayer() = default;
    bool init(const std::vector<ProductsPurchaseItemConfig>* offers);

    void attachCellLayer(CSLoaderEx* cell, size_t offer) override;

protected:
    size_t offerCount() const override { return offers_ ? offers_->size() : 0; }

private:
    const std::vector<ProductsPurchaseItemConfig>* offers_ = nullptr;  // the screen's
};
