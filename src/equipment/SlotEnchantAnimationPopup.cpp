/*
 * Plays the outcome of a slot enchanting in two parts. init stores the outcome, puts the piece's
 * icon and the worn avatars into the movie and listens for the event that ends the opening. That
 * event runs callbackStart, which sends the movie to the label matching the stored outcome.
 */
#include "equipment/SlotEnchantAnimationPopup.h"

#include <new>

#include "data/master/EquipmentMaster.h"
#include "data/user/UserAvatarEquipment.h"
#include "ui/LWFNodeEx.h"

SlotEnchantAnimationPopup* SlotEnchantAnimationPopup::create(const EndCallback& endCallback, bool success,
                                                             int equipmentId) {
    auto* popup = new (std::nothrow) SlotEnchantAnimationPopup();
    if (popup && popup->init(endCallback, success, equipmentId)) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

bool SlotEnchantAnimationPopup::init(const EndCallback& endCallback, bool success, int equipmentId) {
    if (!UIFlashBaseEx<SlotEnchantAnimationPopup>::init(endCallback, false)) return false;
    success_ = success;
    // A popup without a movie still initialises, which is why callbackStart checks for the movie
    // again.
    if (LWFNodeEx* movie = animation()) {
        movie->setCommandEvent(kStartEndEvent, [this](lwf::Movie*, lwf::Button*) { callbackStart(); }, this);
        const std::string icon = EquipmentMaster::getOrCreate()->getImagePath(equipmentId, EquipmentMaster::kImageTypeIcon);
        // With no icon path the movie keeps its own picture.
        if (!icon.empty()) movie->replaceImage("graphic_icon.png", icon);
        UserAvatarEquipment::getOrCreate()->replaceEquipmentAvatar(movie);
    }
    return true;
}

void SlotEnchantAnimationPopup::callbackStart() {
    if (LWFNodeEx* movie = animation()) movie->player()->gotoAndPlayMovie(LWFNodeEx::kRoot, success_ ? kSuccessLabel : kFailLabel);
}
