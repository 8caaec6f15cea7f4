/*
 * Asks before a slot enchanting, sends the request and shows how it ended. open takes the piece's
 * state before the request, the enchant button sends it, and callbackWait compares the piece with
 * that state to choose the animation. The close button, the back key and the end of the animation
 * share callbackButtonClose, so the owner's callback runs after each of them.
 */
#include "equipment/SlotEnchantCheckPopup.h"

#include <cstdio>

#include "core/HttpRequestCover.h"
#include "data/master/EquipmentMaster.h"
#include "data/user/UserData.h"
#include "data/user/UserEquipment.h"
#include "equipment/SlotEnchantAnimationPopup.h"
#include "equipment/Workshop.h"

namespace {

std::string slotPath(int slot) {
    char path[48];
    std::snprintf(path, sizeof path, "PopupFrame.SlotFrame.SlotIcon%02d", slot);
    return path;
}

}  // namespace

bool SlotEnchantCheckPopup::init(std::function<void()> closeCallback) {
    if (!CSPopup::init(kFile, "PopupFrame", {"EnchantButton", "CloseButton"})) return false;
    setCommonButtonCallbackShort("EnchantButton", [this](engine::Node*) { callbackButtonEnchant(); });
    setCommonButtonCallbackShort("CloseButton", [this](engine::Node*) { callbackButtonClose(); });
    _escapeKeyCallback = [this] { callbackButtonClose(); };
    closeCallback_ = std::move(closeCallback);
    return true;
}

void SlotEnchantCheckPopup::open(int uId) {
    uId_ = uId;
    // Kept as the state before the request; callbackWait needs it to tell success from failure.
    equipmentId_ = UserEquipment::getOrCreate()->getValueFromPrimaryKey(uId)->equipment_id();
    const EquipmentMasterValueEx* master = EquipmentMaster::getOrCreate()->getValueFromPrimaryKey(equipmentId_);
    const int cost = Workshop::slotEnchantPriceOf(*master, false);
    const UserDataValueEx* record = UserData::getInstance()->getValue();
    // Without a user record the gold counts as 0, so any positive cost turns the button off.
    const int held = record ? record->getGameMoney() : 0;
    setLabelStringFromInt("PopupFrame.PossessionFrame.NumText", held);
    setLabelStringFromInt("PopupFrame.ConsumeFrame.NumText", cost);
    // The slots after enchanting: one more than now, the new one marked.
    const int slots = master->slot_num();
    // With 2 slots now, icons 1 to 3 show and 3 is marked; with 4 slots the range test fails and
    // no icon shows.
    for (int slot = 1; slot <= kSlotMax; ++slot) {
        const bool shown = slots >= 0 && slots < kSlotMax && slot <= slots + 1;
        setVisibleFromNameList({slotPath(slot)}, shown, false);
        setVisibleFromNameList({slotPath(slot) + ".Selected"}, shown && slot == slots + 1, false);
    }
    // Gold exactly equal to the cost is enough.
    const bool enough = held >= cost;
    setButtonEnable("EnchantButton", enough);
    setVisibleFromNameList({"EnchantButton.NoneText"}, !enough, false);
    setVisibleFromNameList({"EnchantButton.Text"}, enough, false);
    CSPopup::open();
}

void SlotEnchantCheckPopup::callbackButtonEnchant() {
    // The outcome is read from the piece: a request given up leaves it as it was.
    HttpRequestCover::run(
        this, [this] { return UserEquipment::getOrCreate()->slotEnchantConfRequest(uId_); },
        [this](HttpRequestCover::Outcome) { callbackWait(); });
}


void SlotEnchantCheckPopup::callbackWait() {
    // The row is read afresh: a successful enchanting changes its equipment id, while an unchanged
    // id plays the failure.
    const int now = UserEquipment::getOrCreate()->getValueFromPrimaryKey(uId_)->equipment_id();
    SlotEnchantAnimationPopup* animation = SlotEnchantAnimationPopup::create(
        [this](engine::RefCounted*) { callbackButtonClose(); }, now != equipmentId_, now);
    if (animation) addChild(animation, 1001);
}

void SlotEnchantCheckPopup::callbackButtonClose() {
    // The popup closes before the owner is told, so the owner's refresh runs with it already
    // closed.
    close();
    if (closeCallback_) closeCallback_();
}
