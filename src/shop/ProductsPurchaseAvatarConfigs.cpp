/*
 * Rebuilds the avatar offers from a reply, skipping entries that are not maps, and announces them
 * after the list is complete.
 */
#include "shop/ProductsPurchaseAvatarConfigs.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"

void ProductsPurchaseAvatarConfigs::assign(const engine::ValueVector& values, bool dispatch) {
    clear();
    for (const engine::Value& value : values) {
        if (value.type() == engine::Value::Type::Map) emplace_back(value.asValueMap());
    }
    if (dispatch) engine::Director::shared().eventDispatcher().dispatchCustom(kEventAssigned, this);
}
