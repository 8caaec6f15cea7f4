/*
 * Builds a layered face icon from avatar ids, going from owned id to master id to set id before
 * BaseIconSprite composes the layers. The overload taking worn avatars resolves its ids and
 * forwards to the other create, which ends in init.
 */
#include "ui/MainCharacterIcon.h"

#include <fmt/printf.h>

#include "engine/Label.h"
#include "ui/AvatarIcon.h"
#include "ui/EngineUtils.h"

MainCharacterIcon* MainCharacterIcon::create(int bodyAvatarId, int headAvatarId, int accessoryAvatarId,
                                             const engine::Size& size, int level) {
    return engine::createObject<MainCharacterIcon>(bodyAvatarId, headAvatarId, accessoryAvatarId, size, level);
}

MainCharacterIcon* MainCharacterIcon::create(const UiDataProvider::WornAvatars& worn, const engine::Size& size,
                                             int level) {
    const UiDataProvider& data = UiDataProvider::get();
    // Owned id 0 marks an empty slot, so it becomes master id 0 without a lookup in the player's
    // avatars.
    auto avatarOf = [&data](int uId) { return uId == 0 ? 0 : data.ownedAvatar(uId).avatarId; };
    return create(avatarOf(worn.bodyUId), avatarOf(worn.headUId), avatarOf(worn.otherUId), size, level);
}

bool MainCharacterIcon::init(int bodyAvatarId, int headAvatarId, int accessoryAvatarId, const engine::Size& size,
                             int level) {
    const UiDataProvider& data = UiDataProvider::get();
    // The layers are asked for in the order accessory, head, body, the reverse of this method's
    // own parameters.
    const auto layers = AvatarIcon::makeFigureLayers(data.avatar(accessoryAvatarId).setId,
                                                     data.avatar(headAvatarId).setId, data.avatar(bodyAvatarId).setId);
    if (!BaseIconSprite::init({layers, size, false, 0}, false)) return false;
    // Zero and negative levels both leave the icon without a label, and that still counts as
    // success.
    if (level <= 0) return true;
    if (engine::Label* label = engine::Label::createSystem(fmt::sprintf(kLevelFormat, level), EngineUtils::kSystemFont, 12)) {
        // From the icon's origin inwards, so that it stays on the icon.
        label->setAnchor({0, 0});
        label->setPosition(0, 0);
        addChild(label);
    }
    return true;
}
