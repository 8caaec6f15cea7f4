#pragma once

#include <string>

#include "engine/Value.h"

// One item offer of the item shop.
class ProductsPurchaseItemConfig {
public:
    // From one element of the reply's "item"; "\n" sequences of "info" become line breaks.
    explicit ProductsPurchaseItemConfig(const engine::ValueMap& offer);

    int order_id() const { return order_id_; }
    int item_id() const { return item_id_; }
    int count() const { return count_; }
    int price() const { return price_; }
    const std::string& info() const { return info_; }

private:
    int order_id_ = 0;
    int item_id_ = 0;
    int count_ = 0;
    int price_ = 0;
    std::string info_;
};
