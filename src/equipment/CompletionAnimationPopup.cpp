/*
 * Plays the completion animation with the crafted piece's own icon, detail picture and avatar
 * parts swapped in.
 */
#include "equipment/CompletionAnimationPopup.h"

#include "data/master/EquipmentMaster.h"
#include "data/user/UserAvatarEquipment.h"
#include "ui/LWFNodeEx.h"

CompletionAnimationPopup* CompletionAnimationPopup::create(int equipmentId, std::function<void()> ended) {
    return engine::createObject<CompletionAnimationPopup>(equipmentId, std::move(ended));
}

bool CompletionAnimationPopup::init(int equipmentId, std::function<void()> ended) {
    EndCallback end;
    // The wrapper drops the unused argument. It is made only for a callback that is set, since
    // calling an empty std::function throws.
    if (ended) end = [ended = std::move(ended)](engine::RefCounted*) { ended(); };
    if (!UIFlashBase::init(kFile, end, true)) return false;
    // The swaps need the animation made by the base init; without one the popup still counts as
    // created.
    if (animation_) {
        EquipmentMaster* master = EquipmentMaster::getOrCreate();
        animation_->replaceImage("graphic_icon.png", master->getImagePath(equipmentId, EquipmentMaster::kImageTypeIcon));
        animation_->replaceImage("graphic_detail.png", master->getImagePath(equipmentId, EquipmentMaster::kImageTypeDetail));
        UserAvatarEquipment::getOrCreate()->replaceEquipmentAvatar(animation_);
    }
    return true;
}
