#pragma once

#include "ui/BaseIconSprite.h"
#include "ui/UiDataProvider.h"

// The main character's face in the avatar parts she wears, composed like a set icon, with the
// player's level at its corner when the caller knows it ("Lv:12").
class MainCharacterIcon : public BaseIconSprite {
public:
    static constexpr engine::Size kDefaultIconSize{68, 68};
    static constexpr engine::Size kScale80IconSize{61.2f, 61.2f};
    static constexpr const char* kLevelFormat = "Lv:%d";

    // creation (avatar master ids; 0 shows set 0). A level of 0 shows none: a face whose
    // player's level the row does not carry stays without one rather than showing a made-up one.
    static MainCharacterIcon* create(int bodyAvatarId, int headAvatarId, int accessoryAvatarId,
                                     const engine::Size& size, int level = 0);
    // The avatars worn in an equipment record, each resolved in the player's avatars.
    static MainCharacterIcon* create(const UiDataProvider::WornAvatars& worn, const engine::Size& size,
                                     int level = 0);
    bool init(int bodyAvatarId, int headAvatarId, int accessoryAvatarId, const engine::Size& size, int level);
    using BaseIconSprite::init;
    MainCharacterIcon() = default;
};
