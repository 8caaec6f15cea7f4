#pragma once

#include <vector>

#include "engine/Value.h"
#include "shop/ProductsPurchaseAvatarConfig.h"

// The avatar shop's offers. A new list from a purchase reply can be announced on the engine's
// global event dispatcher, so that the screen leaves an avatar list that has become empty.
class ProductsPurchaseAvatarConfigs : public std::vector<ProductsPurchaseAvatarConfig> {
public:
    static constexpr const char* kEventAssigned = "products-purchase-avatar-configs-assigned";

    // Replaces the offers by the maps among `values`; with `dispatch`, then sends kEventAssigned
    // with this object as its user data.
    void assign(const engine::ValueVector& values, bool dispatch);
};
