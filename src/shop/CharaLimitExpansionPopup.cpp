/*
 * Runs the purchase as a loop of two pages. initWith requests the price rule, and its reply fills
 * the members and calls setupUI, which decides from the current record whether the button may
 * send. A granted expansion updates the record, shows the finish page and makes the same button
 * lead back through setupUI, so each round is judged on the new box and balance.
 */
#include "shop/CharaLimitExpansionPopup.h"

#include "core/HttpClientEx.h"
#include "core/HttpRequestCover.h"
#include "data/user/UserData.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/PageView.h"
#include "lib/StrUtils.h"
#include "shop/ShopJson.h"
#include "frame/Header.h"

namespace {

const engine::Color4 kRed(255, 0, 0, 255);

std::string boxes(int count) { return qfn::StrUtils::numberFormat(count) + CharaLimitExpansionPopup::kUnit; }

}  // namespace

CharaLimitExpansionPopup* CharaLimitExpansionPopup::create(UserData* user) {
    auto* popup = new (std::nothrow) CharaLimitExpansionPopup();
    if (popup && popup->initWith(user)) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

bool CharaLimitExpansionPopup::initWith(UserData* user) {
    user_ = user;
    // Both failures return before the request is sent, so no reply handler refers to the popup
    // that create then deletes.
    if (!user_ || !CSPopup::init(kLayoutFile, "Popup", {"ExtBtn", "CloseBtn"})) return false;
    // Only the popup turns its pages (0 confirm, 1 finish).
    if (auto* pages = searchChild<engine::ui::PageView>(kPagePath)) pages->setTouchEnabled(false);
    engine::Handle<CharaLimitExpansionPopup> self(this);
    HttpClientEx::getInstance()->sendPost(
        kIniDataPath, {{"name", engine::Value(kSettingName)}},
        [self](engine::ValueMap& reply) { self->onReceivedSettingResponse(reply); }, [](int) {});
    return true;
}

void CharaLimitExpansionPopup::onReceivedSettingResponse(engine::ValueMap& reply) {
    price_ = ShopJson::at(reply, "price").asInt();
    append_ = ShopJson::at(reply, "append").asInt();
    max_ = ShopJson::at(reply, "max").asInt();
    setButtonAsRemoveAfterClose("CloseBtn");
    // Written before setupUI, which replaces this text with the shortage message when the stones
    // fall short.
    setLabelStringF("Popup.PageView.Confirm.Msg", qfn::StrUtils::numberFormat(max_));
    setupUI();
}

void CharaLimitExpansionPopup::setupUI() {
    const UserDataValueEx* record = user_->getValue();
    const int box = record ? record->getCharacterMax() : 0;
    const int stones = record ? record->getRealMoneyPoint() : 0;
    setLabelString("ExtBtn.Text", kExpandText);
    setLabelString("Popup.PageView.Confirm.Limits.Now", boxes(box));
    setLabelString("Popup.PageView.Confirm.Have.Num", qfn::StrUtils::numberFormat(stones));
    // A step must be a step forward: a rule without one allows nothing, as a cap reached does.
    if (append_ < 1 || max_ < box + append_) {
        setLabelString("Popup.PageView.Confirm.Limits.Next", "-");
        setLabelString("Popup.PageView.Confirm.Use.Num", "-");
        setButtonEnable("ExtBtn", false);
        return;
    }
    setLabelString("Popup.PageView.Confirm.Limits.Next", boxes(box + append_));
    setLabelString("Popup.PageView.Confirm.Use.Num", qfn::StrUtils::numberFormat(price_));
    // A balance equal to the price is enough.
    if (stones < price_) {
        setButtonEnable("ExtBtn", false);
        setLabelColor("Popup.PageView.Confirm.Have.Num", kRed);
        setLabelString("Popup.PageView.Confirm.Msg", kShortageText);
        setLabelColor("Popup.PageView.Confirm.Msg", kRed);
        return;
    }
    setButtonEnable("ExtBtn", true);
    setCommonButtonCallbackShort("ExtBtn", [this](engine::Node* b) { onPushedExtButton(b); });
}

void CharaLimitExpansionPopup::onPushedExtButton(engine::Node*) {
    // A popup already taken off its parent sends nothing.
    if (!parent()) return;
    engine::Handle<CharaLimitExpansionPopup> self(this);
    HttpRequestCover::run(this, [self] {
        return HttpClientEx::getInstance()->sendPost(
            kExpansionPath, [self](engine::ValueMap& reply) { self->onReceivedExtResponse(reply); });
    });
}


void CharaLimitExpansionPopup::onReceivedExtResponse(engine::ValueMap& reply) {
    // The record has to be updated first: the sizes below are read from it, and the header event
    // announces the change.
    user_->setValue(reply);
    engine::Director::shared().eventDispatcher().dispatchCustom(Header::kEventUpdate);
    setLabelString("ExtBtn.Text", kAgainText);
    setCommonButtonCallbackShort("ExtBtn", [this](engine::Node*) {
        // setupUI comes before the page turns, so the confirm page already has the new figures,
        // and it binds the button to sending again if another step is allowed.
        setupUI();
        turnTo(0);
    });
    const UserDataValueEx* record = user_->getValue();
    const int box = record ? record->getCharacterMax() : 0;
    // The old size is worked back from the new one: with a step of 5, a box now at 105 shows 100
    // before it.
    setLabelString("Popup.PageView.Finish.Nums.Prev", boxes(box - append_));
    setLabelString("Popup.PageView.Finish.Nums.Current", boxes(box));
    turnTo(1);
}

void CharaLimitExpansionPopup::turnTo(long page) {
    if (auto* pages = searchChild<engine::ui::PageView>(kPagePath)) pages->scrollToPage(page);
}
