/*
 * Plays the skip animation of one piece and runs the caller's plain callback when it ends, wrapped
 * in the signature the flash base takes.
 */
#include "equipment/MakeShortenAnimePopup.h"

#include "data/master/EquipmentMaster.h"
#include "data/user/UserAvatarEquipment.h"
#include "ui/LWFNodeEx.h"

MakeShortenAnimePopup* MakeShortenAnimePopup::create(std::function<void()> ended, int equipmentId) {
    return engine::createObject<MakeShortenAnimePopup>(std::move(ended), equipmentId);
}

bool MakeShortenAnimePopup::init(std::function<void()> ended, int equipmentId) {
    EndCallback end;
    // An empty function leaves `end` empty too; wrapped regardless, it would throw
    // std::bad_function_call when called.
    if (ended) end = [ended = std::move(ended)](engine::RefCounted*) { ended(); };
    if (!UIFlashBase::init(kFile, end, true)) return false;
    if (animation_) {
        animation_->replaceImage("graphic_icon.png",
                                 EquipmentMaster::getOrCreate()->getImagePath(equipmentId, EquipmentMaster::kImageTypeIcon));
        UserAvatarEquipment::getOrCreate()->replaceEquipmentAvatar(animation_);
    }
    return true;
}
