/*
 * Reads one item offer from a reply map into typed fields by key, so that the list and popup need
 * not touch the reply.
 */
#include "shop/ProductsPurchaseItemConfig.h"

#include "shop/ShopJson.h"

ProductsPurchaseItemConfig::ProductsPurchaseItemConfig(const engine::ValueMap& offer)
    : order_id_(ShopJson::at(offer, "order_id").asInt()),
      item_id_(ShopJson::at(offer, "item_id").asInt()),
      count_(ShopJson::at(offer, "count").asInt()),
      price_(ShopJson::at(offer, "price").asInt()),
      info_(ShopJson::breakLines(ShopJson::at(offer, "info").asString())) {}
