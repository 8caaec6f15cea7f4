#pragma once

#include "ui/BaseIconSprite.h"
#include "ui/UiDataProvider.h"

// The main character's face in the avatar parts she wears, composed like a set icon.
class MainCharacterIcon : public BaseIconSprite {
public:
    static constexpr engine::Size kDefaultIconSize{68, 68};
    static constexpr engine::Size kScale80IconSize{61.2f, 61.2f};

    // creation (avatar master ids; 0 shows set 0)
    static MainCharacterIcon* create(int bodyAvatarId, int headAvatarId, int accessoryAvatarId,
                                     const engine::Size& size);
    // The avatars worn in an equipment record, each resolved in the player's avatars.
    static MainCharacterIcon* create(const UiDataProvider::WornAvatars& worn, const engine::Size& size);
    bool init(int bodyAvatarId, int headAvatarId, int accessoryAvatarId, const engine::Size& size);
    using BaseIconSprite::init;
    MainCharacterIcon() = default;
};
