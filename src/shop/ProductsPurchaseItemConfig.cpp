#include "shop/ProductsPurchaseItemConfig.h"

#include "shop/ShopJson.h"

namespace {

const engine::Value& at(const engine::ValueMap& map, const char* key) {
    static const engine::Value kNone;
    auto it = map.find(key);
    return it == map.end() ? kNone : it->second;
}

}  // namespace

ProductsPurchaseItemConfig::ProductsPurchaseItemConfig(const engine::ValueMap& offer)
    : order_id_(at(offer, "order_id").asInt()),
      item_id_(at(offer, "item_id").asInt()),
      count_(at(offer, "count").asInt()),
      price_(at(offer, "price").asInt()),
      info_(ShopJson::breakLines(at(offer, "info").asString())) {}
