#pragma once

#include <memory>
#include <string>

// What the toolkit's icons, character views and field strips read of the game's tables. The
// tables lie above this library, so the data layer installs its answers when it starts; until
// then (and in tests that install nothing) every answer is the empty one, as a table's default
// row would give.
class UiDataProvider {
public:
    // An avatar part's master row: the set (also its pictures' folder), its slot
    // (PHPDefine::AvatarKind: 0 weapon, 1 head, 2 body, 3 other) and the accessory's variant
    // (0 plain, 1 "acc_d", 2 "acc_u").
    struct AvatarPart {
        int setId = 0;
        int kind = 0;
        int accKind = 0;
    };
    // One of the player's avatars.
    struct OwnedAvatar {
        int avatarId = 0;
        bool locked = false;
        // The part it started as; a dyed avatar differs from it.
        int baseAvatarId = 0;
    };
    // One of the player's characters, as its icon shows it.
    struct OwnedCharacter {
        int characterId = 0;
        bool locked = false;
        int limitNum = 0;
        bool isNew = false;
    };
    // The user avatars worn in each slot (0 for a bare slot).
    struct WornAvatars {
        int weaponUId = 0;
        int headUId = 0;
        int bodyUId = 0;
        int otherUId = 0;
        // The u_id worn in the slot of that avatar kind; 0 for a bare slot or another kind.
        int uidOfKind(int kind) const;
    };
    // What a character's view takes from its master row.
    struct CharacterLook {
        int gender = 0;  // 1 male
        int rarity = 0;  // 5 is LR
    };

    virtual ~UiDataProvider() = default;

    virtual AvatarPart avatar(int avatarId) const { return {}; }
    // The card's frame icon, which its rarity picks.
    virtual std::string cardIconPath(int cardId) const { return ""; }
    virtual OwnedAvatar ownedAvatar(int uId) const { return {}; }
    // The player's own avatar equipment record; all bare before the user tables load.
    virtual WornAvatars wornAvatars() const { return {}; }
    // The picture of an equipment (image type 0 detail, 1 icon, 2 weapon); "" when it has none.
    virtual std::string equipmentImagePath(int equipmentId, int imageType) const { return ""; }
    virtual CharacterLook character(int characterId) const { return {}; }
    // A quest's stage effect element (PHPDefine::CharacterElement, 0 for none).
    virtual int questStageEffect(int questId) const { return 0; }

    // The installed answers, or the empty ones.
    static const UiDataProvider& get();
    // Takes the answers over; null restores the empty ones.
    static void install(std::unique_ptr<UiDataProvider> provider);
};
