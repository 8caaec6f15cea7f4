#pragma once

#include <string>

#include "engine/Value.h"

// One avatar offer of the avatar shop: a single avatar, or a whole set when set_id is 1 or more.
class ProductsPurchaseAvatarConfig {
public:
    // From one element of the reply's "avatar" (or "config"); "\n" sequences of "info" become
    // line breaks.
    explicit ProductsPurchaseAvatarConfig(const engine::ValueMap& offer);

    int order_id() const { return order_id_; }
    int set_id() const { return set_id_; }
    int avatar_id() const { return avatar_id_; }
    int price() const { return price_; }
    // Only paid stones count towards the price.
    bool is_pay_only() const { return is_pay_only_; }
    const std::string& info() const { return info_; }
    bool isSet() const { return set_id_ >= 1; }

private:
    int order_id_ = 0;
    int set_id_ = 0;
    int avatar_id_ = 0;
    int price_ = 0;
    bool is_pay_only_ = false;
    std::string info_;
};
