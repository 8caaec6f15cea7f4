#include "ui/MainCharacterIcon.h"

#include "engine/Label.h"
#include "ui/AvatarIcon.h"
#include "ui/EngineUtils.h"

MainCharacterIcon* MainCharacterIcon::create(int bodyAvatarId, int headAvatarId, int accessoryAvatarId,
                                             const engine::Size& size) {
    return engine::createObject<MainCharacterIcon>(bodyAvatarId, headAvatarId, accessoryAvatarId, size);
}

MainCharacterIcon* MainCharacterIcon::create(const UiDataProvider::WornAvatars& worn, const engine::Size& size) {
    const UiDataProvider& data = UiDataProvider::get();
    auto avatarOf = [&data](int uId) { return uId == 0 ? 0 : data.ownedAvatar(uId).avatarId; };
    return create(avatarOf(worn.bodyUId), avatarOf(worn.headUId), avatarOf(worn.otherUId), size);
}

bool MainCharacterIcon::init(int bodyAvatarId, int headAvatarId, int accessoryAvatarId, const engine::Size& size) {
    const UiDataProvider& data = UiDataProvider::get();
    const auto layers = AvatarIcon::makeFigureLayers(data.avatar(accessoryAvatarId).setId,
                                                     data.avatar(headAvatarId).setId, data.avatar(bodyAvatarId).setId);
    if (!BaseIconSprite::init({layers, size, false, 0}, false)) return false;
    if (engine::Label* level = engine::Label::createSystem("Lv:999", EngineUtils::kSystemFont, 12)) {
        level->setPosition(0, 0);
        addChild(level);
    }
    return true;
}
