/*
 * Fills the stock sale popup with one card's name, prices and owned count, and sends the sale of
 * the count chosen there.
 */
#include "equipment/CardSellCheckPopup.h"

#include <algorithm>

#include "data/master/CardMaster.h"
#include "data/user/UserCard.h"

bool CardSellCheckPopup::init() { return StockSellCheckPopup::init(kFile); }

void CardSellCheckPopup::open(int cardId, std::function<void()> soldCallback) {
    card_ = *CardMaster::getOrCreate()->getValueFromPrimaryKey(cardId);
    cardId_ = cardId;
    done_ = std::move(soldCallback);
    const int owned = UserCard::getInstance()->getValueFromPrimaryKey(cardId)->getNum();
    // The upper bound is at least 1, so the range starting at 1 stays valid even for 0 copies.
    openStock(card_.name(), owned, std::max(owned, 1), card_.sell_money(), card_.sell_ring());
}

// Nothing goes out when the card is gone already, so nothing is taken either.
bool CardSellCheckPopup::sendSale(int count) { return UserCard::getInstance()->sellConfRequest({cardId_}, {count}); }
