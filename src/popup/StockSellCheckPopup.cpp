/*
 * Keeps the count to sell and redraws the count and both totals whenever it changes. A subclass
 * calls openStock to load the values and open the popup; the plus and minus handlers then change
 * count_ and call showCount. Selling hands count_ to sendSale, and callbackWait finishes by
 * telling the owner and closing.
 */
#include "popup/StockSellCheckPopup.h"

#include "core/HttpRequestCover.h"

bool StockSellCheckPopup::init(const std::string& file) {
    if (!CSPopup::init(file, "PopupFrame", {"SellButton", "CloseButton"})) return false;
    setCommonButtonCallbackShortFromNameList({
        {"SellButton", [this](engine::Node*) { callbackButtonSell(); }},
        {"CloseButton", [this](engine::Node*) { callbackButtonClose(); }},
        {"PopupFrame.PlusButton", [this](engine::Node*) { callbackButtonPlus(); }},
        {"PopupFrame.MinusButton", [this](engine::Node*) { callbackButtonMinus(); }},
    });
    setCommonButtonCallbackLong("PopupFrame.PlusButton", [this](engine::Node*) { callbackButtonPlusLong(); });
    setCommonButtonCallbackLong("PopupFrame.MinusButton", [this](engine::Node*) { callbackButtonMinusLong(); });
    _escapeKeyCallback = [this] { callbackButtonClose(); };
    return true;
}

void StockSellCheckPopup::openStock(const std::string& name, int owned, int maximum, int money, int ring) {
    owned_ = owned;
    maximum_ = maximum;
    money_ = money;
    ring_ = ring;
    // Starts again at 1, so a count chosen for an earlier stock does not carry over. The fields
    // must be set before showCount reads them.
    count_ = 1;
    setLabelStringFromInt("PopupFrame.PossessionFrame.NumText", owned_);
    setLabelString("PopupFrame.NameText", name);
    showCount();
    CSPopup::open();
}

void StockSellCheckPopup::showCount() {
    setLabelStringFromInt("PopupFrame.SellFrame.NumText", count_);
    // With a unit price of 150 and a count of 3 this shows 450.
    setLabelStringFromInt("PopupFrame.CoinFrame.NumText", money_ * count_);
    setLabelStringFromInt("PopupFrame.RingFrame.NumText", ring_ * count_);
}

void StockSellCheckPopup::callbackButtonPlus() {
    // With a maximum of 5, a count of 4 becomes 5 and a further tap leaves it at 5.
    count_ = count_ < maximum_ ? count_ + 1 : maximum_;
    showCount();
}

void StockSellCheckPopup::callbackButtonMinus() {
    count_ = count_ >= 2 ? count_ - 1 : 1;
    showCount();
}

void StockSellCheckPopup::callbackButtonPlusLong() {
    count_ = maximum_;
    showCount();
}

void StockSellCheckPopup::callbackButtonMinusLong() {
    count_ = 1;
    showCount();
}

void StockSellCheckPopup::callbackButtonSell() {
    HttpRequestCover::run(this, [this] { return sendSale(count_); }, [this](HttpRequestCover::Outcome) { callbackWait(); });
}


void StockSellCheckPopup::callbackWait() {
    // The local copy keeps the function alive while it runs, even if the owner assigns done_ anew.
    DoneCallback done = done_;
    if (done) done();
    close();
}

void StockSellCheckPopup::callbackButtonClose() { close(); }
