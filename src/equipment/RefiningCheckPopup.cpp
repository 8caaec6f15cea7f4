/*
 * Takes one refining attempt from question to outcome. Opening copies the piece into before_, and
 * that copy serves the whole attempt: it names the piece in the request, gives the level the
 * result is judged against, and supplies the old values for the result popup. After the reply the
 * animation starts, this popup closes and the screen is refreshed; the result opens when the
 * animation ends. The result popup can call open again for another attempt.
 */
#include "equipment/RefiningCheckPopup.h"

#include "core/HttpRequestCover.h"
#include "data/ini/TicketItemIdIni.h"
#include "data/master/EquipmentMaster.h"
#include "data/user/UserData.h"
#include "data/user/UserEquipment.h"
#include "data/user/UserItem.h"
#include "equipment/RefiningAnimationPopup.h"
#include "equipment/RefiningResultPopup.h"
#include "equipment/Workshop.h"

bool RefiningCheckPopup::init(std::function<void()> updateCallback) {
    if (!CSPopup::init(kFile, "PopupFrame", {"RefiningButton", "CloseButton"})) return false;
    setCommonButtonCallbackShort("RefiningButton", [this](engine::Node*) { callbackButtonRefining(); });
    setCommonButtonCallbackShort("CloseButton", [this](engine::Node*) { callbackButtonClose(); });
    _escapeKeyCallback = [this] { callbackButtonClose(); };
    updateCallback_ = std::move(updateCallback);
    return true;
}

RefiningCheckPopup::Cost RefiningCheckPopup::costOf(const UserEquipmentValueEx& row) {
    const int ticketId = TicketItemIdIni::getOrCreate()->getEquipmentRefiningId();
    UserItem* items = UserItem::getInstance();
    // A held ticket takes precedence over gold, however much gold there is. With 3 tickets the
    // result is a cost of 1 against 3 held.
    if (ticketId != 0 && items->isHave(ticketId)) return {1, items->getValueFromPrimaryKey(ticketId)->getNum(), true};
    const EquipmentMasterValueEx* master = EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(row.equipment_id());
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    // The check shows and compares the full price; only the screen shows a sale's.
    return {Workshop::refiningPriceOf(row, *master, false), record ? record->getGameMoney() : 0, false};
}

void RefiningCheckPopup::open(int uId) {
    // A copy rather than a pointer, since callbackWait needs the level from before the request
    // while the table's row may have changed by then.
    before_ = *UserEquipment::getOrCreate()->getValueFromPrimaryKey(uId);
    const Cost cost = costOf(before_);
    setLabelStringFromInt("PopupFrame.PossessionFrame.NumText", cost.held);
    setLabelStringFromInt("PopupFrame.ConsumeFrame.NumText", cost.cost);
    setLabelStringFromInt("PopupFrame.RefiningFrame.NowRefiningText", before_.lv());
    setLabelStringFromInt("PopupFrame.RefiningFrame.NextRefiningText", before_.lv() + 1);
    // An exact match is enough: 500 held against 500 enables the button, 499 disables it and swaps
    // its caption.
    const bool enough = cost.held >= cost.cost;
    setButtonEnable("RefiningButton", enough);
    setVisibleFromNameList({"RefiningButton.NoneText"}, !enough, false);
    setVisibleFromNameList({"RefiningButton.Text"}, enough, false);
    // Made at the first opening, not in init, because it is added to this popup's parent, which
    // init does not have yet. Later openings reuse it.
    if (!resultPopup_ && parent()) {
        resultPopup_ = RefiningResultPopup::create();
        if (resultPopup_) parent()->addChild(resultPopup_, localZ() + 1);
    }
    CSPopup::open();
}

void RefiningCheckPopup::callbackButtonRefining() {
    // The outcome is read from the piece: a request given up leaves its level as it was.
    HttpRequestCover::run(
        this, [this] { return UserEquipment::getOrCreate()->refiningConfRequest(before_.u_id()); },
        [this](HttpRequestCover::Outcome) { callbackWait(); });
}


void RefiningCheckPopup::callbackWait() {
    const UserEquipmentValueEx* now = UserEquipment::getOrCreate()->getValueFromPrimaryKey(before_.u_id());
    // Level 4 before and 5 now is a success; still 4 plays the failure.
    const bool success = now->lv() > before_.lv();
    RefiningAnimationPopup* animation = RefiningAnimationPopup::create(
        [this, success](engine::RefCounted* sender) { callbackAnimation(sender, success); }, success,
        before_.equipment_id());
    // Hung on the parent, so it is not a child of the popup closed just below, and one layer above
    // the result popup at +1.
    if (animation && parent()) parent()->addChild(animation, localZ() + 2);
    close();
    // Does not wait for the animation: the screen underneath is laid out again while the outcome
    // is still playing.
    if (updateCallback_) updateCallback_();
}

void RefiningCheckPopup::callbackAnimation(engine::RefCounted*, bool success) {
    // before_ must still describe this attempt here; another open before the animation ended would
    // have replaced it.
    if (resultPopup_) resultPopup_->open(before_.u_id(), before_.lv(), before_.total_attack(), success, this);
}

void RefiningCheckPopup::callbackButtonClose() { close(); }
