#pragma once

#include <functional>

#include "data/master/CardMasterValueEx.h"
#include "ui/CSPopup.h"

// The sale of a number of copies of one card: the count runs from 1 to the copies owned (all
// stacks together), set with plus and minus (a hold jumps to the end), and the gold and rings
// shown are the card's price times the count. The server decides the payout.
class CardSellCheckPopup : public CSPopup {
public:
    static constexpr const char* kFile = "csb/equip/CardSellCheckPopupLayer.csb";

    static CardSellCheckPopup* create() { return engine::createObject<CardSellCheckPopup>(); }
    bool init();
    CardSellCheckPopup() = default;

    void open(int cardId, std::function<void()> soldCallback);
    using CSPopup::open;

    void callbackButtonSell();
    void callbackButtonClose();
    void callbackButtonPlus();
    void callbackButtonMinus();
    void callbackButtonPlusLong();
    void callbackButtonMinusLong();
    void callbackWait();

    // state
    int getCardId() const { return cardId_; }
    int getCount() const { return count_; }
    int getOwned() const { return owned_; }

private:
    void showCount();

    CardMasterValueEx card_;
    int cardId_ = 0;
    int count_ = 1;
    int owned_ = 0;
    std::function<void()> soldCallback_;
};
