#include "equipment/CardSellCheckPopup.h"

#include <algorithm>

#include "core/HttpRequestCover.h"
#include "data/master/CardMaster.h"
#include "data/user/UserCard.h"

bool CardSellCheckPopup::init() {
    if (!CSPopup::init(kFile, "PopupFrame", {"SellButton", "CloseButton"})) return false;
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

void CardSellCheckPopup::open(int cardId, std::function<void()> soldCallback) {
    card_ = *CardMaster::getOrCreate()->getValueFromPrimaryKey(cardId);
    owned_ = UserCard::getInstance()->getValueFromPrimaryKey(cardId)->getNum();
    soldCallback_ = std::move(soldCallback);
    cardId_ = cardId;
    count_ = 1;
    setLabelStringFromInt("PopupFrame.PossessionFrame.NumText", owned_);
    setLabelString("PopupFrame.NameText", card_.name());
    showCount();
    CSPopup::open();
}

void CardSellCheckPopup::showCount() {
    setLabelStringFromInt("PopupFrame.SellFrame.NumText", count_);
    setLabelStringFromInt("PopupFrame.CoinFrame.NumText", card_.sell_money() * count_);
    setLabelStringFromInt("PopupFrame.RingFrame.NumText", card_.sell_ring() * count_);
}

void CardSellCheckPopup::callbackButtonPlus() {
    count_ = count_ < owned_ ? count_ + 1 : std::max(owned_, 1);
    showCount();
}

void CardSellCheckPopup::callbackButtonMinus() {
    count_ = count_ > 1 ? count_ - 1 : 1;
    showCount();
}

void CardSellCheckPopup::callbackButtonPlusLong() {
    count_ = std::max(owned_, 1);
    showCount();
}

void CardSellCheckPopup::callbackButtonMinusLong() {
    count_ = 1;
    showCount();
}

void CardSellCheckPopup::callbackButtonSell() {
    HttpRequestCover* cover = HttpRequestCover::create();
    if (!cover) return;
    addChild(cover, 1000);
    cover->setWaitHttpRequest([this](HttpRequestCover::Outcome) { callbackWait(); });
    if (!UserCard::getInstance()->sellConfRequest({cardId_}, {count_})) {
        // Nothing went out (the card is gone already), so nothing was taken either.
        cover->close();
        callbackWait();
    }
}

void CardSellCheckPopup::callbackWait() {
    // The list redraws from the table: sold copies are gone, a sale given up has put them back.
    std::function<void()> sold = soldCallback_;
    if (sold) sold();
    close();
}

void CardSellCheckPopup::callbackButtonClose() { close(); }
