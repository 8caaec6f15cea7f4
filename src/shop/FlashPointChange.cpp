/*
 * Turns the index of a point exchange into the plain reward animation, with an empty title and no
 * end callback.
 */
#include "shop/FlashPointChange.h"

#include "shop/EventPointScheme.h"
#include "ui/LabelEx.h"

FlashPointChange* FlashPointChange::create(int exchangeIndex){
    return engine::createObject<FlashPointChange>(exchangeIndex);
}

bool FlashPointChange::init(int exchangeIndex) {
    exchangeIndex_ = exchangeIndex;
    const EventPointMasterValueEx::ItemData* item = EventPointScheme::changeItem(exchangeIndex);
    // An index without an item gives an empty reward text instead of failing here.
    return FlashRewardBase::init(kKindPlain, "", item ? item->item : "", nullptr);
}
