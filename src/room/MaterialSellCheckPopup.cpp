#include "room/MaterialSellCheckPopup.h"

#include "core/HttpRequestCover.h"
#include "data/master/MaterialMaster.h"
#include "data/user/UserMaterial.h"

bool MaterialSellCheckPopup::init(DoneCallback done) {
    if (!CSPopup::init(kFile, "PopupFrame", {"SellButton", "CloseButton"})) return false;
    done_ = std::move(done);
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

void MaterialSellCheckPopup::open(int materialId) {
    material_ = *MaterialMaster::getOrCreate()->getValueFromPrimaryKey(materialId);
    const int owned = UserMaterial::getInstance()->getValueFromPrimaryKey(materialId)->getNum();
    materialId_ = materialId;
    count_ = 1;
    maximum_ = owned < kSellMax + 1 ? owned : kSellMax;
    setLabelStringFromInt("PopupFrame.PossessionFrame.NumText", owned);
    setLabelString("PopupFrame.NameText", material_.name());
    showCount();
    CSPopup::open();
}

void MaterialSellCheckPopup::showCount() {
    setLabelStringFromInt("PopupFrame.SellFrame.NumText", count_);
    setLabelStringFromInt("PopupFrame.CoinFrame.NumText", material_.sell_money() * count_);
    setLabelStringFromInt("PopupFrame.RingFrame.NumText", material_.sell_ring() * count_);
}

void MaterialSellCheckPopup::callbackButtonPlus() {
    count_ = count_ < maximum_ ? count_ + 1 : maximum_;
    showCount();
}

void MaterialSellCheckPopup::callbackButtonMinus() {
    count_ = count_ >= 2 ? count_ - 1 : 1;
    showCount();
}

void MaterialSellCheckPopup::callbackButtonPlusLong() {
    count_ = maximum_;
    showCount();
}

void MaterialSellCheckPopup::callbackButtonMinusLong() {
    count_ = 1;
    showCount();
}

void MaterialSellCheckPopup::callbackButtonSell() {
    HttpRequestCover* cover = HttpRequestCover::create();
    if (!cover) return;
    addChild(cover, 1000);
    cover->setWaitHttpRequest([this](HttpRequestCover::Outcome) { callbackWait(); });
    if (!UserMaterial::getInstance()->sellConfRequest({materialId_}, {count_})) {
        // Nothing went out (the material is gone already), so nothing was taken either.
        cover->close();
        callbackWait();
    }
}

void MaterialSellCheckPopup::callbackWait() {
    // The grid redraws from the table: what was sold is gone, a sale given up has put it back.
    DoneCallback done = done_;
    if (done) done();
    close();
}

void MaterialSellCheckPopup::callbackButtonClose() { close(); }
