/*
 * Reads one avatar offer from a reply map into typed fields by key, converting the info text's
 * line breaks once here so that cells can show it directly.
 */
#include "shop/ProductsPurchaseAvatarConfig.h"

#include "shop/ShopJson.h"

ProductsPurchaseAvatarConfig::ProductsPurchaseAvatarConfig(const engine::ValueMap& offer)
    : order_id_(ShopJson::at(offer, "order_id").asInt()),
      set_id_(ShopJson::at(offer, "set_id").asInt()),
      avatar_id_(ShopJson::at(offer, "avatar_id").asInt()),
      price_(ShopJson::at(offer, "price").asInt()),
      is_pay_only_(ShopJson::at(offer, "is_pay_only").asBool()),
      info_(ShopJson::breakLines(ShopJson::at(offer, "info").asString())) {}
