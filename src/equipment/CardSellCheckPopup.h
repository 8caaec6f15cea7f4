#pragma once

#include <functional>

#include "data/master/CardMasterValueEx.h"
#include "popup/StockSellCheckPopup.h"

// The sale of a number of copies of one card: the count runs from 1 to the copies owned (all
// stacks together), and the gold and rings shown are the card's price times the count.
class CardSellCheckPopup : public StockSellCheckPopup {
public:
    static constexpr const char* kFile = "csb/equip/CardSellCheckPopupLayer.csb";

    static CardSellCheckPopup* create() { return engine::createObject<CardSellCheckPopup>(); }
    bool init();
    using StockSellCheckPopup::init;
    CardSellCheckPopup() = default;

    void open(int cardId, std::function<void()> soldCallback);
    using CSPopup::open;

    int getCardId() const { return cardId_; }

protected:
    bool sendSale(int count) override;

private:
    CardMasterValueEx card_;
    int cardId_ = 0;
};
