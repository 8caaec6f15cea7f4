#pragma once

#include <functional>
#include <string>

#include "ui/CSPopup.h"

// The sale of a count of one stackable stock (cards, materials): the count runs from 1 to a
// maximum the subclass sets, with plus and minus (a hold jumps to the end), and the gold and
// rings shown are the unit prices times the count. The sell button sends the subclass's request
// under a request cover; once the client is idle the done function runs (the owner redraws from
// its tables, which a sale given up has put back) and the popup closes. The server decides the
// payout.
class StockSellCheckPopup : public CSPopup {
public:
    using DoneCallback = std::function<void()>;

    // A layout with "PopupFrame" holding "NameText", "PossessionFrame.NumText",
    // "SellFrame.NumText", "CoinFrame.NumText", "RingFrame.NumText", "PlusButton" and
    // "MinusButton", and the "SellButton" and "CloseButton" that slide in.
    bool init(const std::string& file);
    using CSPopup::init;

    void callbackButtonSell();
    void callbackButtonClose();
    void callbackButtonPlus();
    void callbackButtonMinus();
    void callbackButtonPlusLong();
    void callbackButtonMinusLong();
    void callbackWait();

    // state
    int getCount() const { return count_; }
    int getMaximum() const { return maximum_; }
    int getOwned() const { return owned_; }

protected:
    // Shows the stock's name and count owned with a count of 1 to sell, and opens.
    void openStock(const std::string& name, int owned, int maximum, int money, int ring);
    // Sends the sale of the count; false when nothing went out (nothing was taken then).
    virtual bool sendSale(int count) = 0;

    DoneCallback done_;

private:
    void showCount();

    int count_ = 1;
    int maximum_ = 0;
    int owned_ = 0;
    int money_ = 0;
    int ring_ = 0;
};
