/*
 * Plays a flash movie with two of its pictures swapped for the base character and the material
 * item, and with the player's avatar equipment put in. The factory allocates the popup, runs init
 * and hands it to autorelease only if init succeeded.
 */
#include "character/SynthesisElementAnimationPopup.h"

#include <cstdio>
#include <new>

#include "data/user/UserAvatarEquipment.h"
#include "ui/LWFNodeEx.h"

SynthesisElementAnimationPopup* SynthesisElementAnimationPopup::create(const EndCallback& endCallback,
                                                                       int baseCharacterId, int materialItemId) {
    auto* popup = new (std::nothrow) SynthesisElementAnimationPopup();
    if (popup && popup->init(endCallback, baseCharacterId, materialItemId)) {
        popup->autorelease();
        return popup;
    }
    // Reached when the allocation gave null, where delete does nothing, or when init failed, where
    // the popup was never autoreleased and must be freed here.
    delete popup;
    return nullptr;
}

bool SynthesisElementAnimationPopup::init(const EndCallback& endCallback, int baseCharacterId, int materialItemId) {
    if (!UIFlashBase::init(kFile, endCallback, true)) return false;
    if (LWFNodeEx* movie = animation()) {
        char path[64];
        std::snprintf(path, sizeof path, "image/chara/%d/chara.png", baseCharacterId);
        movie->replaceImage("chara_new.png", path);
        std::snprintf(path, sizeof path, "image/material/%d/detail.png", materialItemId);
        movie->replaceImage("graphic_detail.png", path);
        UserAvatarEquipment::getOrCreate()->replaceEquipmentAvatar(movie);
    }
    return true;
}
