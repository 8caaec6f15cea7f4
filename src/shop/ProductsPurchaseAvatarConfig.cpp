#include "shop/ProductsPurchaseAvatarConfig.h"

#include "shop/ShopJson.h"

namespace {

const engine::Value& at(const engine::ValueMap& map, const char* key) {
    static const engine::Value kNone;
    auto it = map.find(key);
    return it == map.end() ? kNone : it->second;
}

}  // namespace

ProductsPurchaseAvatarConfig::ProductsPurchaseAvatarConfig(const engine::ValueMap& offer)
    : order_id_(at(offer, "order_id").asInt()),
      set_id_(at(offer, "set_id").asInt()),
      avatar_id_(at(offer, "avatar_id").asInt()),
      price_(at(offer, "price").asInt()),
      is_pay_only_(at(offer, "is_pay_only").asBool()),
      info_(ShopJson::breakLines(at(offer, "info").asString())) {}
